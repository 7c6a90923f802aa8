#pragma once
// A stand-in for the CT-e component (its documents, events and voiding) and
// the CT-e the form tests print: the INI fixtures read and given their key
// by the XML writer, or a published sample read from its XML.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/cte/CTeClass.h"
#include "documents/cte/CTeIniReader.h"
#include "documents/cte/CTeXmlReader.h"
#include "documents/cte/CTeXmlWriter.h"
#include "documents/forms/DACTeDocumentos.h"
#include "documents/forms/RoraVEdOVIViRAClass.h"
#include "documents/tests/pdf/PdfJudges.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::forms::testes {

namespace fs = std::filesystem;
using cte::TCTe;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

inline const std::string kIniCTe = std::string(VERO_TESTDATA_DIR) + "/cte-ini/";
inline const std::string kAmostras = std::string(VERO_TESTDATA_DIR) + "/dfe-samples/";

class TConhecimentosFalsos : public IConhecimentosDACTe {
 public:
  std::vector<std::unique_ptr<TCTe>> Lista;
  std::vector<std::string> NomesPDF;
  std::vector<TEventoCTeItem> ListaEventos;
  TinutCTe Inut;
  std::string Quebra = "|";

  TCTe& Novo() {
    Lista.push_back(std::make_unique<TCTe>());
    NomesPDF.emplace_back();
    return *Lista.back();
  }
  int Count() const override { return static_cast<int>(Lista.size()); }
  const TCTe& CTe(int i) const override { return *Lista.at(static_cast<std::size_t>(i)); }
  void SetNomeArquivoPDF(int i, const std::string& v) override { NomesPDF.at(static_cast<std::size_t>(i)) = v; }
  std::string NomeArquivoPDF(int i) const override { return NomesPDF.at(static_cast<std::size_t>(i)); }
  const std::vector<TEventoCTeItem>& Eventos() const override { return ListaEventos; }
  const TinutCTe& InutCTe() const override { return Inut; }
  std::string QuebradeLinha() const override { return Quebra; }
  // 36 digits: state, emission form, issuer, value in cents, ICMS flags,
  // day of issue and a check digit.
  std::string GerarChaveContingencia(const TCTe& c) const override {
    std::string cnpj = c.emit.CNPJ;
    cnpj.insert(0, 14 - std::min<std::size_t>(14, cnpj.size()), '0');
    std::string valor = std::to_string(static_cast<long long>(c.vPrest.vTPrest.ToDouble() * 100 + 0.5));
    valor.insert(0, 14 - valor.size(), '0');
    int a, m, d;
    rtl::DecodeDate(c.ide.dhEmi, a, m, d);
    std::string dd = (d < 10 ? "0" : "") + std::to_string(d);
    std::string k = std::to_string(c.ide.cUF) + "5" + cnpj + valor + "12" + dd;
    int soma = 0;
    for (char ch : k) soma += ch - '0';
    return k + std::to_string(soma % 10);
  }
};

// The fixture read as the configured 4.00 layout, its key made by the
// writer, authorised by the stand-in's protocol.
inline void LerIniCTe(TCTe& c, const std::string& AArquivo) {
  cte::TCTeIniReader r(&c);
  r.VersaoDF = vkteConversaoCTe::TVersaoCTe::ve400;
  r.Ambiente = TVozuTipoAmbiente::taProducao;
  r.LerIni(vero::testsupport::ReadWholeFile(kIniCTe + AArquivo));
  cte::TCTeXmlWriter w(c);
  w.GerarXml();
  c.ide.tpAmb = TVozuTipoAmbiente::taProducao;
  c.procCTe.cStat = 100;
  c.procCTe.xMotivo = "Autorizado o uso do CT-e";
  c.procCTe.nProt = "135240000012345";
  c.procCTe.dhRecbto = rtl::EncodeDateTime(2024, 1, 15, 10, 35, 0, 0);
  c.infCTeSupl.qrCodCTe =
      "https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=" + ExtrairChaveAcesso(c.infCte.Id) + "&tpAmb=1";
}

inline void LerXmlCTe(TCTe& c, const std::string& AArquivo) {
  cte::TCTeXmlReader r(&c);
  r.SetArquivo(vero::testsupport::ReadWholeFile(kAmostras + AArquivo));
  ASSERT_TRUE(r.LerXml());
}

class TDACTeTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta = (fs::temp_directory_path() / ("vero-dacte-" + std::to_string(::getpid()))).string() + "/";
    fs::remove_all(pasta);
    dacte.SetPathPDF(pasta);
    dacte.ViriZIR = &cte;
    dacte.SetMostraPreview(false);
  }
  void TearDown() override { fs::remove_all(pasta); }

  TCTe& Ini(const std::string& AArquivo) {
    TCTe& c = cte.Novo();
    LerIniCTe(c, AArquivo);
    return c;
  }
  std::string Pdf(const std::string& AArquivo) const { return vero::testsupport::ReadWholeFile(AArquivo); }
  static std::string Chave(const TCTe& c) { return ExtrairChaveAcesso(c.infCte.Id); }

  std::string pasta;
  TConhecimentosFalsos cte;
  TRoraVEdOVIViRA dacte;
};

// The texts appear in this order in the page's text.
inline ::testing::AssertionResult NaOrdem(const std::string& ATexto, const std::vector<std::string>& AOrdem) {
  std::size_t antes = 0;
  for (const std::string& s : AOrdem) {
    const std::size_t p = ATexto.find(s, antes);
    if (p == std::string::npos) return ::testing::AssertionFailure() << "\"" << s << "\" not after position " << antes
                                                                     << " in:\n" << ATexto;
    antes = p + s.size();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vero::documents::forms::testes
