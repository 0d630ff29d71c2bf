"""Turns the sources in content/ into built-in resources, bundles and the server's files."""
