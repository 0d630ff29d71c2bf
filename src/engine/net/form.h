// The bodies of a POST: a URL-encoded form and a multipart one. Both keep order and repeats.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace orchard {

struct FormField {
  FormField(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  FormField(std::string name, int value) : FormField(std::move(name), std::to_string(value)) {}

  std::string name;
  std::string value;
};

struct HttpForm {
  HttpForm() = default;
  HttpForm(std::initializer_list<FormField> fields) : fields(fields) {}

  void Add(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
  void Add(std::string name, int value) { fields.emplace_back(std::move(name), value); }
  std::string Encode() const;

  std::vector<FormField> fields;
};

// A plain text field unless it has a file name.
struct FormPart {
  std::string name;
  std::string bytes;
  std::string fileName = {};
  std::string contentType = {};
};

std::string EncodeMultipart(const std::vector<FormPart>& parts, const std::string& boundary);

}  // namespace orchard
