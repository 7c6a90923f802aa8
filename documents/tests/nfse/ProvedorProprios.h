#pragma once
// For the own XML records (eGoverneISS, CTA, CTAConsult, Equiplano,
// AssessorPublico, Conam): a provider with the base code texts and the CTA
// and CTAConsult providers' own tables (the two replace different
// conversions), the writers and readers made by name, the fixtures of
// testdata/nfse-layouts, probes of a written record and the bad-input
// rounds every record reader goes through.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <sstream>
#include <string>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfse/providers/CTA/CTACodigos.h"
#include "documents/nfse/providers/CTAConsult/CTAConsultCodigos.h"
#include "documents/tests/nfse/ProvedorABRASF.h"

namespace vero::documents::nfse::testes {

class TProvedorProprios : public TProvedorABRASF {
 public:
  explicit TProvedorProprios(const std::string& NameSpace = "http://www.equiplano.com.br/esnfs")
      : TProvedorABRASF(NameSpace) {}

  std::string TipoTributacaoRPSToStr(TTipoTributacaoRPS t) override {
    return Texto(cta::kTabelas, TConversaoNFSe::TipoTributacaoRPS, static_cast<int>(t));
  }
  TTipoTributacaoRPS StrToTipoTributacaoRPS(bool& Ok, const std::string& s) override {
    return static_cast<TTipoTributacaoRPS>(Valor(cta::kTabelas, TConversaoNFSe::TipoTributacaoRPS, Ok, s));
  }
  std::string TributacaoToStr(TTributacao t) override {
    return Texto(ctaconsult::kTabelas, TConversaoNFSe::Tributacao, static_cast<int>(t));
  }
  TTributacao StrToTributacao(bool& Ok, const std::string& s) override {
    return static_cast<TTributacao>(Valor(ctaconsult::kTabelas, TConversaoNFSe::Tributacao, Ok, s));
  }

 private:
  static const TTabelaCodigos& Tabela(std::span<const TTabelaDaConversao> tabelas, TConversaoNFSe c) {
    for (const TTabelaDaConversao& t : tabelas)
      if (t.Conversao == c) return t.Tabela;
    return TabelaCodigosPadrao(c);
  }
  static std::string Texto(std::span<const TTabelaDaConversao> tabelas, TConversaoNFSe c, int v) {
    const TTabelaCodigos& tb = Tabela(tabelas, c);
    return VozuNFSeXConversao::EnumeradoToStrNFSe(v, tb.Codigos, tb.Valores);
  }
  static int Valor(std::span<const TTabelaDaConversao> tabelas, TConversaoNFSe c, bool& Ok, const std::string& s) {
    const TTabelaCodigos& tb = Tabela(tabelas, c);
    return VozuNFSeXConversao::StrToEnumeradoNFSe(Ok, s, tb.Codigos, tb.Valores);
  }
};

inline std::string RegistroFixtura(const std::string& nome) {
  std::ifstream f(std::string(VERO_SOURCE_DIR) + "/testdata/nfse-layouts/" + nome, std::ios::binary);
  EXPECT_TRUE(f.good()) << nome;
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

template <typename Fn>
std::string RegistroMensagem(Fn&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada levantado)";
}

// The text of the first element of that name from `desde` on: "" for an
// empty one written "<tag/>", "(nenhum)" when there is none.
inline std::string RegistroValor(const std::string& xml, const std::string& tag, size_t desde = 0) {
  const size_t a = xml.find("<" + tag + ">", desde);
  const size_t vazio = xml.find("<" + tag + "/>", desde);
  if (a == std::string::npos || (vazio != std::string::npos && vazio < a))
    return vazio != std::string::npos ? "" : "(nenhum)";
  const size_t b = xml.find("</" + tag + ">", a);
  return xml.substr(a + tag.size() + 2, b - a - tag.size() - 2);
}

// A written document holds `presente` and not `ausente`.
inline void RegistroConfereTrecho(const std::string& xml, const char* presente, const char* ausente) {
  EXPECT_NE(xml.find(presente), std::string::npos) << xml;
  EXPECT_EQ(xml.find(ausente), std::string::npos) << xml;
}

inline int RegistroOcorrencias(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

// A layout's reader over a text, as XML or, when ini, as INI.
using TRegistroLer = std::function<bool(const std::string& texto, TNFSe& n, bool ini)>;

// Texts that are no record: the frame's errors (a malformed one, the
// parser's), never a crash, and the note as it was.
inline void RegistroConfereEntradaRuim(const TRegistroLer& ler) {
  const struct {
    const char* caso;
    const char* texto;
    const char* mensagem;
  } casos[] = {
      {"vazio", "", "Arquivo xml não carregado."},
      {"sem raiz", "<?xml version=\"1.0\"?>", "Arquivo xml vazio."},
      {"so comentario", "<!-- Reg20Item RPS -->", "Arquivo xml vazio."},
      {"malformado", "<NOTA><Reg20Item></NOTA>", nullptr},
      {"texto solto", "nada de xml aqui", "Arquivo xml vazio."},
      {"json", "{\"Reg20Item\": 1}", "Arquivo xml vazio."},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TNFSe n;
    n.Numero = "antes";
    try {
      ler(c.texto, n, false);
      ADD_FAILURE() << "lido sem erro";
    } catch (const std::exception& e) {
      if (c.mensagem != nullptr) {
        EXPECT_STREQ(e.what(), c.mensagem);
      }
    }
    EXPECT_EQ(n.Numero, "antes");
  }
}

// Every fifth (or passo-th) prefix of each fixture, read as XML and,
// unless soXml, as INI: a note or an exception, under the sanitizers.
inline void RegistroConfereCortes(const TRegistroLer& ler, std::initializer_list<const char*> fixturas,
                                  size_t passo = 5, bool soXml = false) {
  for (const char* arq : fixturas) {
    const std::string texto = RegistroFixtura(arq);
    for (size_t n = 0; n <= texto.size(); n += passo) {
      for (bool ini : {false, true}) {
        if (ini && soXml) continue;
        TNFSe nota;
        try {
          ler(texto.substr(0, n), nota, ini);
        } catch (const std::exception&) {
        }
      }
    }
  }
}

// The writer of that name over the note, run; null when it is unknown.
inline std::unique_ptr<TNFSeWClass> RegistroEscrito(TProvedorProprios& prov, const std::string& classe, TNFSe& n) {
  auto w = CriarEscritorProprio(prov, classe);
  EXPECT_NE(w, nullptr) << classe;
  if (w == nullptr) return w;
  w->NFSe = &n;
  w->WSChaveAcesso = "0123456789abcdef0123456789abcdef";
  EXPECT_TRUE(w->GerarXml());
  return w;
}

// The reader of that name over the text, run.
inline bool RegistroLido(TProvedorProprios& prov, const std::string& classe, TNFSe& n, const std::string& texto,
                       const vero::rtl::TCustomIniFile* municipios = nullptr) {
  auto r = CriarLeitorProprio(prov, classe);
  EXPECT_NE(r, nullptr) << classe;
  if (r == nullptr) return false;
  r->NFSe = &n;
  r->IniParams = municipios;
  r->SetArquivo(texto);
  return r->LerXml();
}

inline bool RegistroAlerta(const TNFSeWClass& w, const std::string& trecho) {
  return Alertas(w).find(trecho) != std::string::npos;
}

}  // namespace vero::documents::nfse::testes
