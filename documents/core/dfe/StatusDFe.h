#pragma once
// A component's status around one operation, for every family's status
// enumeration.

namespace vero::documents {

// AFazer with the component's status at ADurante, back at AOcioso however
// it ends.
template <typename TComponente, typename TStatus, typename F>
void ComStatus(TComponente& AComponente, TStatus ADurante, TStatus AOcioso, F AFazer) {
  AComponente.SetStatus(ADurante);
  try {
    AFazer();
  } catch (...) {
    AComponente.SetStatus(AOcioso);
    throw;
  }
  AComponente.SetStatus(AOcioso);
}

}  // namespace vero::documents
