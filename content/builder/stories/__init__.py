"""Compiles content/stories/: source.py reads entries, staging.py turns them into scripts, library.py into stories."""
