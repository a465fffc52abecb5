// Linked into the promotion tests of an AddressSanitizer build only. The web
// engine's bundled browser core frees some of its objects through a base class
// of another size (seen as new-delete-type-mismatch inside libQt6WebEngineCore
// when a page is destroyed); that check cannot be suppressed by library, so it
// is off for this one executable. Every other check stays on, and the other
// test executables keep this one too.

extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
