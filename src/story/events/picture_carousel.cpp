/*
 * Keeps the page range in step with the pictures added and reports the page in view.
 */
#include "story/events/picture_carousel.h"

namespace orchard {

ThumnailScript& PictureCarousel::Add(const std::string& picture) {
  ThumnailScript& cell = buildCell(*pages->Content);
  if (!picture.empty()) cell.SetThumnailImage(picture);
  return cell;
}

void PictureCarousel::Show(int page) {
  pages->SetMax(pages->Content->ChildCount() - 1);
  pages->SetNum(page);
  // Stores the page as it emits, so OnUpdate does not report the same page again.
  onPage.Emit(prevMyScrollNum = pages->GetNum());
}

void PictureCarousel::OnUpdate() {
  if (std::exchange(prevMyScrollNum, pages->GetNum()) != pages->GetNum()) onPage.Emit(prevMyScrollNum);
}

}  // namespace orchard
