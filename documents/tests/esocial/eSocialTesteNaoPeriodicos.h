#pragma once
// What the non-periodic event tests repeat: the fixture and the event read
// from an INI text by its own reader, then generated without signing.
// Every expected text comes from the test.

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"

namespace vero::documents::esocial::teste {

// An owner signing with the test certificate and the event list it owns.
template <typename Lista, typename Dono = TDonoEventoDeTeste>
using TTesteNaoPeriodico = TTesteTabela<Lista, Dono>;

// The INI text read into e by its protected reader (a test's subclass
// opens it), then the event generated unsigned; false when nothing was
// generated.
template <typename Evento>
bool LerSemAssinar(Evento& e, const std::string& ini) {
  const auto doc = CarregarIniEvento(ini);
  e.LerIni(*doc);
  return e.GerarXML();
}

// The same, expecting an event, and its XML.
template <typename Evento>
std::string Gerado(Evento& e, const std::string& ini) {
  EXPECT_TRUE(LerSemAssinar(e, ini));
  return e.XML();
}

}  // namespace vero::documents::esocial::teste
