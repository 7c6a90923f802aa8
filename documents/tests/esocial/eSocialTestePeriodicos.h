#pragma once
// What the periodic event tests repeat: a text with a piece cut out or
// counted, the event read from an INI text by its own reader, the list
// bounds as a case table, the schema paths of the full and minimal events,
// the generation error framed with the Id and the INI errors passed on.
// Every expected text comes from the test.

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "documents/esocial/eSocialEventoUnidade.h"
#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"

namespace vero::documents::esocial::teste {

// The text without the first `trecho` in it.
inline std::string Sem(std::string texto, const std::string& trecho) {
  const size_t i = texto.find(trecho);
  if (i != std::string::npos) texto.erase(i, trecho.size());
  return texto;
}

// How often `trecho` stands in the text, overlaps counted.
inline int Contar(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (size_t i = texto.find(trecho); i != std::string::npos; i = texto.find(trecho, i + 1)) ++n;
  return n;
}

// The INI read and generated without signing, for the cases the schema
// refuses and for looking at the model.
template <typename Evento>
struct TLido : Evento {
  using Evento::Evento;
  using Evento::LerIni;
  void Ler(const std::string& AIni) { this->LerIni(*CarregarIniEvento(AIni)); }
};

// Each case's list filled to its maximum and one past it, in an event of
// its own of `dono`: the tag written once an item, and past the maximum
// only, one bound alert, the text `esperado` gives for the case.
template <typename Evento, typename Caso, size_t N, typename Esperado>
void ConferirLimites(TDonoEventoDeTeste& dono, const Caso (&casos)[N], Esperado esperado) {
  for (const auto& c : casos) {
    for (int n : {c.maximo, c.maximo + 1}) {
      Evento e(&dono);
      c.encher(e, n);
      ASSERT_TRUE(e.GerarXML()) << c.alerta;
      EXPECT_EQ(Contar(e.XML(), c.tag), n) << c.alerta;
      const auto& alertas = e.Gerador().ListaDeAlertas();
      int achados = 0;
      for (int i = 0; i < alertas.Count(); ++i)
        if (alertas[i].find("Número de ocorrências") != std::string::npos) {
          ++achados;
          EXPECT_EQ(alertas[i], esperado(c));
        }
      EXPECT_EQ(achados, n > c.maximo ? 1 : 0) << c.alerta << " with " << n;
    }
  }
}

// The same, the case's `alerta` the whole alert.
template <typename Evento, typename Caso, size_t N>
void ConferirLimites(TDonoEventoDeTeste& dono, const Caso (&casos)[N]) {
  ConferirLimites<Evento>(dono, casos, [](const Caso& c) { return std::string(c.alerta); });
}

// In both layouts, the full event (`novo` read from `completo`) writes
// every path of the schema of `raiz` in its order and the minimal one
// every required path, both following the schema.
template <typename Novo>
void ConferirCaminhosDoSchema(TDonoEventoDeTeste& dono, Novo novo, const std::string& raiz,
                              const std::string& completo, const std::string& minimo) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00}) {
    dono.conf.VersaoDF = versao;
    const std::string schema = Schema(versao, raiz);
    for (const bool soObrigatorios : {false, true}) {
      auto& e = novo();
      ASSERT_TRUE(e.LerArqIni(soObrigatorios ? minimo : completo));
      EXPECT_EQ(Juntar(CaminhosEscritos(e.XMLAssinado)), Juntar(CaminhosSchema(versao, raiz, soObrigatorios)))
          << schema;
      EXPECT_EQ(CompararComSchema(e.XMLAssinado, schema, raiz), "") << schema;
    }
  }
}

// Generating the event throws, the message framed with the event's Id
// ("ID: <Id>\r\n ") before the cause.
template <typename Evento>
void ConferirErroComId(Evento& e, const std::string& id) {
  try {
    e.GerarXML();
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& x) {
    const std::string texto = x.what();
    const std::string frame = "ID: " + id + "\r\n ";
    EXPECT_EQ(texto.substr(0, frame.size()), frame) << texto;
    EXPECT_GT(texto.size(), frame.size()) << texto;
  }
}

// An INI text that cannot be read and the error it gives; empty: any
// conversion error.
struct TFalhaIni {
  std::string texto;
  std::string erro;
};

// Each text read into a new event of `novo` throws its error, and nothing
// is generated.
template <typename Novo>
void ConferirFalhasIni(Novo novo, const std::vector<TFalhaIni>& falhas) {
  for (const TFalhaIni& f : falhas) {
    auto& e = novo();
    try {
      e.LerArqIni(f.texto);
      ADD_FAILURE() << "no exception for " << f.texto;
    } catch (const std::exception& x) {
      if (!f.erro.empty()) {
        EXPECT_EQ(std::string(x.what()), f.erro);
      }
    }
    EXPECT_EQ(e.XML(), "") << f.texto;
  }
}

}  // namespace vero::documents::esocial::teste
