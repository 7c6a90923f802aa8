#pragma once
// The road ticket of São Paulo the BP-e benchmarks work on, every group of
// the ticket filled; ANumero makes each one's number and code its own.

#include <string>

#include "documents/bpe/BPeClass.h"
#include "documents/tests/bpe/BilheteDeTeste.h"

namespace vero::bench::bpe {

inline void PreencherBilhete(vero::documents::bpe::TBPe& b, int ANumero) {
  vero::documents::bpe::PreencherBilheteDeTeste(b);
  b.ide.nBP = 1000 + ANumero;
  b.ide.cBP = 10203040 + ANumero;
  b.infViagem.Items(0)->poltrona = 1 + ANumero % 40;
  b.infPassagem.infPassageiro.xNome = "PASSAGEIRO " + std::to_string(ANumero);
}

}  // namespace vero::bench::bpe
