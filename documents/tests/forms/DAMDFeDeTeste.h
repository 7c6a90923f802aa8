#pragma once
// A stand-in for the MDF-e component (its manifests and events) and the
// manifests the DAMDFE tests print: the filled road manifest of the MDF-e
// tests given its key by the writer, or a published sample read by the
// MDF-e reader.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "devices/transport/Spooler.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/forms/DAMDFeDocumentos.h"
#include "documents/forms/VozuMDFeDAMDFeRLClass.h"
#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/MDFeXmlReader.h"
#include "documents/mdfe/MDFeXmlWriter.h"
#include "documents/tests/forms/DACTeDeTeste.h"
#include "documents/tests/mdfe/MDFeDeTeste.h"
#include "documents/tests/pdf/PdfJudges.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::forms::testes {

using mdfe::TMDFe;

inline const std::string kAmostrasMDFe = std::string(VERO_TESTDATA_DIR) + "/dfe-samples/";

class TManifestosFalsos : public IManifestosDAMDFe {
 public:
  std::vector<std::unique_ptr<TMDFe>> Lista;
  std::vector<TEventoMDFeItem> ListaEventos;
  std::string Quebra = "|";

  TMDFe& Novo() {
    Lista.push_back(std::make_unique<TMDFe>());
    return *Lista.back();
  }
  int Count() const override { return static_cast<int>(Lista.size()); }
  const TMDFe& MDFe(int i) const override { return *Lista.at(static_cast<std::size_t>(i)); }
  const std::vector<TEventoMDFeItem>& Eventos() const override { return ListaEventos; }
  std::string QuebradeLinha() const override { return Quebra; }
};

// The road manifest of the MDF-e tests, numbered ANumero, its key made by
// the writer, authorised in homologation.
inline void PreencherMDFe(TMDFe& m, int ANumero = 123) {
  mdfe::testes::Preencher(m);
  m.ide.nMDF = ANumero;
  mdfe::TMDFeXmlWriter w(m);
  w.GerarXml();
  m.procMDFe.cStat = 100;
  m.procMDFe.xMotivo = "Autorizado o uso do MDF-e";
  m.procMDFe.nProt = "935240000012345";
  m.procMDFe.dhRecbto = rtl::EncodeDateTime(2024, 1, 15, 10, 35, 0, 0);
  m.infMDFeSupl.qrCodMDFe = "https://dfe-portal.svrs.rs.gov.br/mdfe/qrCode?chMDFe=" +
                            ExtrairChaveAcesso(m.infMDFe.Id) + "&tpAmb=2";
}

inline void LerXmlMDFe(TMDFe& m, const std::string& AArquivo) {
  mdfe::TMDFeXmlReader r(m);
  r.SetArquivo(vero::testsupport::ReadWholeFile(kAmostrasMDFe + AArquivo));
  ASSERT_TRUE(r.LerXml());
}

// The queue's stand-in: keeps every job's PDF and the printer it went to.
struct TSpoolerMDFe : devices::ISpooler {
  std::vector<std::string> Jobs;
  std::vector<std::string> Filas;
  bool Disponivel() override { return true; }
  std::vector<std::string> Impressoras() override { return {"Impressora"}; }
  int ImpressoraPadrao() override { return 0; }
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string&) override { return 0; }
  int ImprimirDocumento(const std::string& AFila, const std::string&, const std::string& ADados, const std::string&,
                        const TOpcoes&) override {
    Filas.push_back(AFila);
    Jobs.push_back(ADados);
    return static_cast<int>(Jobs.size());
  }
};

class TDAMDFeTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta = (fs::temp_directory_path() / ("vero-damdfe-" + std::to_string(::getpid()))).string() + "/";
    fs::remove_all(pasta);
    damdfe.SetPathPDF(pasta);
    damdfe.VozuMDFe = &mdfes;
    damdfe.SetMostraPreview(false);
  }
  void TearDown() override { fs::remove_all(pasta); }

  TMDFe& Novo(int ANumero = 123) {
    TMDFe& m = mdfes.Novo();
    PreencherMDFe(m, ANumero);
    return m;
  }
  std::string Pdf(const std::string& AArquivo) const { return vero::testsupport::ReadWholeFile(AArquivo); }
  static std::string Chave(const TMDFe& m) { return ExtrairChaveAcesso(m.infMDFe.Id); }

  std::string pasta;
  TManifestosFalsos mdfes;
  TVozuMDFeDAMDFeRL damdfe;
};

}  // namespace vero::documents::forms::testes
