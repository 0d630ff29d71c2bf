"""Music, effects and voices, synthesised from their descriptions."""
