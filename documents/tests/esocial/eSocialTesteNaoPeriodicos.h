#pragma once
// What the non-periodic event tests repeat: the fixture, the opening INI
// sections, the layout cases, the event read from an INI text by its own
// reader and generated without signing, and the canonical form read-back
// tests compare. Every expected text comes from the test.

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial::teste {

// An owner signing with the test certificate and the event list it owns.
template <typename Lista, typename Dono = TDonoEventoDeTeste>
using TTesteNaoPeriodico = TTesteTabela<Lista, Dono>;

// The INI sections that open most fixtures: the event's own, numbered 1,
// and the event and employer identification of a first sending.
inline std::string CabecalhoIni(const std::string& raiz) {
  return "[" + raiz +
         "]\nId=ID1061572500000002024010112000000001\nSequencial=1\n\n[ideEvento]\nindRetif=1\nprocEmi=1\n"
         "verProc=Vero 1.0\n\n[ideEmpregador]\ntpInsc=1\nnrInsc=06157250000116\n";
}

// One layout a full event is generated in and the schema below the copied
// schemas it is judged against.
struct TLayoutSchema {
  TVersaoeSocial versao;
  const char* schema;
};

// The event with its INI reader opened, for a test that reads an INI
// document without signing.
template <typename Evento>
struct TLidoDoIni : Evento {
  using Evento::Evento;
  using Evento::LerIni;
};

// The INI text read into e by its own reader (TLidoDoIni), then the event
// generated unsigned; false when nothing was generated.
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

// The text in canonical form by xmllint, in a folder of its own; a text
// xmllint refuses fails the test.
inline std::string Canonico(const std::string& xml) {
  vero::testsupport::TToolSandbox pasta("esocial-c14n");
  pasta.Write("e.xml", xml);
  const auto r = pasta.Run("xmllint --c14n e.xml 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  return r.output;
}

}  // namespace vero::documents::esocial::teste
