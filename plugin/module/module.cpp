// The shared module's own translation unit: everything it exports comes from velorin_plugin,
// linked whole; this file only gives the module target a source of its own.
