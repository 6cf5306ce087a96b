// The engine's translation units are added beside this file.
namespace orvane_engine_anchor {
int Anchor() { return 0; }
}  // namespace orvane_engine_anchor
