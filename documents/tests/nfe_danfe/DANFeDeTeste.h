#pragma once
// What the DANFE and DANFC-e form tests share: the authorised notes they
// print, a note's PDF, the published samples, the failures table.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "documents/tests/pdf/PdfJudges.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/AmostrasDFe.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::nfe::danfe::testing {

inline const std::string kChaveNFe = "35250312345678000195550010000012341123456780";
inline const std::string kChaveNFCe = "35250311222333000181650010000012341123456780";

inline std::string Ler(const std::string& AArquivo) {
  std::ifstream in(AArquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where each text first appears; npos when absent.
inline std::size_t Pos(const std::string& ATexto, const std::string& AParte) { return ATexto.find(AParte); }

// The item codes of a page, in the order they print.
inline std::vector<int> Codigos(const std::string& ATexto) {
  static const std::regex codigo(R"(\bP(\d{4})\b)");
  std::vector<int> v;
  for (auto it = std::sregex_iterator(ATexto.begin(), ATexto.end(), codigo); it != std::sregex_iterator(); ++it)
    v.push_back(std::stoi((*it)[1].str()));
  return v;
}

// The authorisation of a model-55 note keyed kChaveNFe.
inline void AutorizarNFe(TNFe& n) {
  n.infNFe.Id = "NFe" + kChaveNFe;
  n.procNFe.cStat = 100;
  n.procNFe.nProt = "135250000012345";
  n.procNFe.xMotivo = "Autorizado o uso da NF-e";
}

// A new authorised note of AItens items in AComponente.
inline TNFe& NotaComItensAutorizada(TVozuNFe& AComponente, int AItens) {
  TNFe& n = AComponente.NotasFiscais().Add().NFe();
  testes::PreencherNotaComItens(n, AItens);
  AutorizarNFe(n);
  return n;
}

// An authorised NFC-e of one item paid in cash, with AQRCode as its own
// QR text.
inline void NFCeAutorizada(TNFe& n, const std::string& AQRCode) {
  testes::PreencherNota(n, 65);
  n.infNFe.Id = "NFe" + kChaveNFCe;
  n.infNFeSupl.qrCode = AQRCode;
  n.infNFeSupl.urlChave = "www.nfce.fazenda.sp.gov.br/consulta";
  n.procNFe.nProt = "135250000000001";
  n.procNFe.cStat = 100;
  n.procNFe.dhRecbto = rtl::EncodeDateTime(2025, 3, 10, 14, 30, 5, 0);
}

// The PDF a form writes for ANota.
template <typename TForm>
std::string PdfDe(TForm& AForm, const TNFe& ANota) {
  std::stringstream s;
  AForm.ImprimirDANFEPDF(s, &ANota);
  return s.str();
}

inline std::string IndiceAmostras() { return documents::testes::PastaAmostras() + "INDEX.csv"; }

// The published model-55 notes (nfeProc or NFe) by file name.
inline std::vector<std::string> AmostrasNFe() {
  std::vector<std::string> r;
  for (const documents::testes::LinhaIndice& l : documents::testes::LerIndice()) {
    const auto mod = l.find("mod"), raiz = l.find("root");
    if (mod == l.end() || mod->second != "55" || raiz == l.end() ||
        (raiz->second != "nfeProc" && raiz->second != "NFe"))
      continue;
    r.push_back(l.at("path"));
  }
  return r;
}

// AAmostra as the component's only note; false when the reader rejects
// it: no valid note to print.
inline bool CarregarAmostra(TVozuNFe& AComponente, const std::string& AAmostra) {
  AComponente.NotasFiscais().Clear();
  try {
    return AComponente.NotasFiscais().LoadFromFile(documents::testes::PastaAmostras() + AAmostra);
  } catch (const rtl::Exception&) {
    return false;
  }
}

// A status of the note or the print, and the texts page 1 must and must
// not show with it.
struct TCasoStatus {
  const char* nome;
  bool cancelada;
  int cStat;
  VozuDFeConversao::TVozuTipoEmissao tpEmis;
  VozuDFeConversao::TVozuTipoAmbiente tpAmb;
  std::vector<std::string> presentes, ausentes;
};

// The report-pack DANFE printing the component's notes into memory.
class TDANFeRLTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    danfe.SetMostraPreview(false);
    danfe.SetSistema("");
    danfe.SetUsuario("");
    danfe.SetVozuNFe(&componente);
  }
  void TearDown() override { danfe.SetVozuNFe(static_cast<TVozuNFe*>(nullptr)); }
  TNFe& Nota(int AItens) { return NotaComItensAutorizada(componente, AItens); }
  std::string Pdf(const TNFe& ANota) { return PdfDe(danfe, ANota); }

  // Each case on a note of one item, alone in the component.
  template <std::size_t N>
  void ConferirStatus(const TCasoStatus (&ACasos)[N]) {
    for (const TCasoStatus& c : ACasos) {
      SCOPED_TRACE(c.nome);
      componente.NotasFiscais().Clear();
      TNFe& n = NotaComItensAutorizada(componente, 1);
      n.procNFe.cStat = c.cStat;
      n.procNFe.xMotivo = "Rejeicao de teste";
      n.ide.tpEmis = c.tpEmis;
      n.ide.tpAmb = c.tpAmb;
      danfe.Cancelada = c.cancelada;
      const std::string bytes = Pdf(n);
      danfe.Cancelada = false;
      pdf::testing::TPdfJudge judge(bytes);
      ASSERT_TRUE(judge.Check());
      const std::string t = judge.Layout(1);
      for (const std::string& s : c.presentes) EXPECT_NE(Pos(t, s), std::string::npos) << s;
      for (const std::string& s : c.ausentes) EXPECT_EQ(Pos(t, s), std::string::npos) << s;
    }
  }

  TVozuNFe componente;
  TVozuNFeDANFeRL danfe;
};

// A call that must fail with exactly this message.
struct TFalha {
  const char* nome;
  std::function<void()> chamada;
  std::string mensagem;
};

template <std::size_t N>
void ConferirFalhas(const TFalha (&AFalhas)[N]) {
  for (const TFalha& f : AFalhas) {
    try {
      f.chamada();
      ADD_FAILURE() << f.nome;
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), f.mensagem) << f.nome;
    }
  }
}

}  // namespace vero::documents::nfe::danfe::testing
