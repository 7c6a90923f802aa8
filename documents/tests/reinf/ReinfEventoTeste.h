#pragma once
// The frame of an event unit's tests: a component as the monitor sets it
// up, the unit's own collection, an INI fixture with lines swapped, and the
// reading of an event from INI text.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "documents/tests/reinf/ReinfTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::reinf::teste {

// The layouts whose schemas the tests have copied, newest first, with the
// text their schema names carry.
struct TLayoutTeste {
  TVersaoReinf versao;
  const char* texto;
};
inline constexpr TLayoutTeste kLayoutsComSchema[] = {
    {TVersaoReinf::v2_01_02, "2_01_02"}, {TVersaoReinf::v2_01_01, "2_01_01"}, {TVersaoReinf::v1_05_01, "1_05_01"}};

inline std::string FixtureIni(const std::string& ANome) {
  return vero::testsupport::ReadWholeFile(std::string(VERO_TESTDATA_DIR) + "/reinf-ini/" + ANome);
}

// The text with the first `de` replaced (taken out, when `por` is empty);
// a fixture without it is a broken test.
inline std::string Trocar(std::string texto, const std::string& de, const std::string& por) {
  const size_t p = texto.find(de);
  if (p == std::string::npos) throw std::runtime_error("fixture sem " + de);
  texto.replace(p, de.size(), por);
  return texto;
}

// Whether the text holds the piece anywhere.
inline bool Tem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

// TColecao is the unit's collection; Evento its item's accessor of the
// event (&TR1050CollectionItem::evtTabLig).
template <typename TColecao, auto Evento>
struct TEventoTeste : ::testing::Test {
  void SetUp() override { Preparar(c); }
  // A new event of the collection, read from the INI text.
  auto& Ler(const std::string& ini) {
    auto& e = (lista.New().*Evento)();
    e.LerArqIni(ini);
    return e;
  }
  std::string Alertas(const TReinfEvento& e) const { return e.Gerador().ListaDeAlertas().Text(); }
  TVozuReinf c;
  TColecao lista{&c};
};

// The same frame with alerts that name the field's description as well.
template <typename TColecao, auto Evento>
struct TEventoTesteDescrito : TEventoTeste<TColecao, Evento> {
  void SetUp() override {
    TEventoTeste<TColecao, Evento>::SetUp();
    this->c.Configuracoes().Geral().SetFormatoAlerta("%TAG%|%DESCRICAO%|%MSG%");
  }
};

}  // namespace vero::documents::reinf::teste
