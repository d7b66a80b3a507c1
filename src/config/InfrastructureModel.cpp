#include "config/InfrastructureModel.h"

namespace Infrastructure::Model {

namespace {

// Collects the address of every place member, in declaration order.
struct PlaceCollector {
  std::vector<AdPlace*> places;
  void operator()(std::string_view, AdPlace& place) { places.push_back(&place); }
  template <class T>
  void operator()(std::string_view, T&) {}
};

}  // namespace

std::vector<AdPlace*> AdPlaces::Places() {
  PlaceCollector collector;
  Fields(collector);
  return collector.places;
}

}  // namespace Infrastructure::Model
