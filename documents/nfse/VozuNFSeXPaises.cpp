#include "documents/nfse/VozuNFSeXPaises.h"

namespace vero::documents::VozuNFSeXConversao {

std::string CodigoPaisToISOAlfa2(int32_t codigo) {
  for (const TPais& p : PaisesBACEN) {
    if (p.Codigo == codigo) {
      return p.ISOAlfa2;
    }
  }
  return {};
}

int32_t ISOAlfa2ToCodigoPais(std::string_view alfa2) {
  for (const TPaisISO& p : PaisesISO) {
    if (alfa2 == p.ISOAlfa2) {
      return p.CodigoPais;
    }
  }
  return 0;
}

int32_t CodigoPaisToISONumerico(int32_t codigo) {
  for (const TPaisISO& p : PaisesISO) {
    if (p.CodigoPais == codigo) {
      return p.ISONumerico;
    }
  }
  return 0;
}

int32_t ISONumericoToCodigoPais(int32_t numerico) {
  for (const TPaisISO& p : PaisesISO) {
    if (p.ISONumerico == numerico) {
      return p.CodigoPais;
    }
  }
  return 0;
}

int32_t CodigoMoedaToISONumerico(int32_t codigoMoeda) {
  for (const TMoedaBACENISO& m : MoedasBACENISO) {
    if (m.CodigoBACEN == codigoMoeda) {
      return m.CodigoISO;
    }
  }
  return 0;
}

}  // namespace vero::documents::VozuNFSeXConversao
