"""Everything that shows a person: figures, faces, stage templates, stills and cards."""
