// Placeholder so an area or unit with no sources yet still forms a target.
