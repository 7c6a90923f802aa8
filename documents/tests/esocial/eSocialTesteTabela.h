#pragma once
// What the table-event tests repeat: the fixture, the first item of a
// list, the operations run as a case table, the missing INI file and the
// count of a repeated group. Every expected text comes from the test.

#include <gtest/gtest.h>

#include <cstddef>
#include <exception>
#include <string>
#include <type_traits>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial::teste {

// An owner signing with the test certificate and the event list it owns.
template <typename Lista, typename Dono = TDonoEventoDeTeste>
struct TTesteTabela : ::testing::Test {
  Dono dono;
  Lista lista{&dono};
};

// An owner whose alerts carry the field's description too.
struct TDonoComDescricao : TDonoEventoDeTeste {
  TDonoComDescricao() : TDonoEventoDeTeste("%TAG%|%DESCRICAO%|%MSG%") {}
};

// The first item of an empty list, checked to be of its type, to hold the
// event `evento` returns and to be the list's item 0.
template <typename Lista, typename Evento>
auto& PrimeiroItem(Lista& lista, TTipoEvento tipo, Evento evento) {
  auto& item = lista.New();
  EXPECT_EQ(item.TipoEvento, tipo);
  auto& e = evento(item);
  EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
  EXPECT_EQ(&lista.GetItem(0), &item);
  return e;
}

// The judge of one event: its element and, when named, its schema below
// the copied schemas.
struct TJuiz {
  std::string elemento;
  std::string schema = {};
  std::string operator()(const std::string& assinado) const { return JulgarEvento(assinado, elemento, schema); }
};

// A signed event without alerts whose signature and, when the judge names
// one, schema hold.
template <typename Evento, typename Julgar>
void ConferirAssinado(const Evento& e, Julgar julgar) {
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  ASSERT_NE(e.XMLAssinado.find("<Signature"), std::string::npos);
  EXPECT_EQ(julgar(e.XMLAssinado), "");
}

// How the operation cases of one event are read: the event's section,
// the sections every case shares and the information group compared.
struct TOperacoes {
  std::string secao;
  std::string comum;
  std::string grupo;
  bool esperadoComGrupo = false;  // the case's text holds the group's own tags
  std::string depois = {};        // sections after the case's own
};

// One operation case: the operation, the case's own INI sections and the
// information group's expected text.
struct TCasoOperacao {
  const char* modo;
  std::string extra;
  std::string esperado;
};

// The same with the trimmed alert text expected.
struct TCasoOperacaoAlertas {
  const char* modo;
  std::string extra;
  std::string esperado;
  const char* alertas;
};

// The same with a text the alerts hold, empty for none.
struct TCasoOperacaoAlerta {
  const char* modo;
  std::string extra;
  std::string esperado;
  const char* alerta;
};

// Each case (modo, extra, esperado; `alertas`: the trimmed alert text,
// or `alerta`: a text the alerts hold, empty for none) read into the item
// `novo` gives; `ler` reads the INI text and says whether it went through;
// `conferir` runs the case's own checks.
template <typename Caso, std::size_t N, typename Novo, typename Ler, typename Julgar, typename Conferir>
void ConferirOperacoes(const Caso (&casos)[N], const TOperacoes& o, Novo novo, Ler ler, Julgar julgar,
                       Conferir conferir) {
  for (const auto& c : casos) {
    auto& e = novo();
    const std::string ini =
        "[" + o.secao + "]\nModoLancamento=" + std::string(c.modo) + "\n" + o.comum + c.extra + o.depois;
    if constexpr (std::is_void_v<decltype(ler(e, ini))>)
      ler(e, ini);
    else
      ASSERT_TRUE(ler(e, ini)) << c.modo;
    const std::string abre = "<" + o.grupo + ">";
    const std::string fecha = "</" + o.grupo + ">";
    EXPECT_EQ(Entre(e.XML(), abre, fecha), o.esperadoComGrupo ? std::string(c.esperado) : abre + c.esperado + fecha)
        << c.modo << c.extra;
    if constexpr (requires { c.alertas; }) {
      EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()), c.alertas) << c.modo << c.extra;
    }
    if constexpr (requires { c.alerta; }) {
      const std::string alertas = e.Gerador().ListaDeAlertas().Text();
      if (*c.alerta == '\0')
        EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << c.modo << alertas;
      else
        EXPECT_NE(alertas.find(c.alerta), std::string::npos) << c.modo << alertas;
    }
    EXPECT_EQ(julgar(e.XMLAssinado), "") << c.modo << c.extra;
    conferir(e, c);
  }
}

// Reads the INI text into the event, answering whether it went through.
inline constexpr auto LerIni = [](auto& e, const std::string& ini) { return e.LerArqIni(ini); };

// Reading a file that is not there fails with the text given.
template <typename Evento>
void ConferirIniAusente(Evento& e, const std::string& arquivo, const std::string& esperado) {
  try {
    e.LerArqIni(arquivo);
    ADD_FAILURE() << "lido";
  } catch (const std::exception& x) {
    EXPECT_EQ(std::string(x.what()), esperado);
  }
}

// The INI text as a file in a folder of its own, read by its path.
struct TArquivoIni {
  TArquivoIni(const std::string& nome, const std::string& texto)
      : pasta("esocial-" + nome + "-ini"), caminho(pasta.Write(nome + ".ini", texto)) {}
  vero::testsupport::TToolSandbox pasta;
  std::string caminho;
};

// How many times `tag` opens in the text.
inline std::size_t Ocorrencias(const std::string& texto, const std::string& tag) {
  std::size_t n = 0;
  for (std::size_t p = texto.find(tag); p != std::string::npos; p = texto.find(tag, p + 1)) ++n;
  return n;
}

}  // namespace vero::documents::esocial::teste
