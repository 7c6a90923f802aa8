#include "documents/cte/InutCTe.h"

namespace vero::documents::cte {

TRetInutCTe::TRetInutCTe() : fLeitor(std::make_unique<TLeitor>()) {}
TRetInutCTe::~TRetInutCTe() = default;

TinutCTe::TinutCTe()
    : fGerador(std::make_unique<TGerador>()),
      fLeitor(std::make_unique<TLeitor>()),
      fRetInutCTe(std::make_unique<TRetInutCTe>()) {}
TinutCTe::~TinutCTe() = default;

}  // namespace vero::documents::cte
