#include "monitor/answer/FormatarListas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::monitor {
namespace {

enum class TSSLCryptLib { cryNone, cryOpenSSL, cryCapicom, cryWinCrypt, cryWinCNG };

struct TDadosCertificado {
  std::string fNumeroSerie, fRazaoSocial, fCNPJ, fCertificadora, fSubjectName, fIssuerName;
  vero::rtl::TDateTime fDataVenc = 0;
  const std::string& NumeroSerie() const { return fNumeroSerie; }
  const std::string& RazaoSocial() const { return fRazaoSocial; }
  const std::string& CNPJ() const { return fCNPJ; }
  vero::rtl::TDateTime DataVenc() const { return fDataVenc; }
  const std::string& Certificadora() const { return fCertificadora; }
  const std::string& SubjectName() const { return fSubjectName; }
  const std::string& IssuerName() const { return fIssuerName; }
};

// A facade holding one configured certificate and a store.
class TSSLFalso {
 public:
  TSSLCryptLib lib = TSSLCryptLib::cryOpenSSL;
  bool configurado = true;
  int carregamentos = 0, leiturasStore = 0;
  TDadosCertificado carregado{"0A1B", "EMPRESA LTDA", "12345678000195", "AC TESTE", "CN=EMPRESA LTDA, O=ICP",
                              "CN=AC TESTE", vero::rtl::EncodeDate(2026, 12, 30)};
  std::vector<std::unique_ptr<TDadosCertificado>> store;

  TSSLCryptLib SSLCryptLib() const { return lib; }
  void CarregarCertificado() {
    ++carregamentos;
    if (!configurado) throw vero::rtl::Exception("Certificado não informado.");
  }
  const std::string& CertNumeroSerie() const { return carregado.fNumeroSerie; }
  const std::string& CertRazaoSocial() const { return carregado.fRazaoSocial; }
  const std::string& CertCNPJ() const { return carregado.fCNPJ; }
  vero::rtl::TDateTime CertDataVenc() const { return carregado.fDataVenc; }
  const std::string& CertCertificadora() const { return carregado.fCertificadora; }
  const std::string& CertSubjectName() const { return carregado.fSubjectName; }
  const std::string& CertIssuerName() const { return carregado.fIssuerName; }
  void LerCertificadosStore() { ++leiturasStore; }
  const std::vector<std::unique_ptr<TDadosCertificado>>& ListaCertificados() const { return store; }
};

const char* const cLinhaCarregado = "0A1B|EMPRESA LTDA|12345678000195|30/12/2026|AC TESTE|CN=EMPRESA LTDA, O=ICP|CN=AC TESTE\r\n";

class FormatarListaCertificadosLib : public ::testing::TestWithParam<TSSLCryptLib> {};

TEST_P(FormatarListaCertificadosLib, OutsideTheWindowsStoreAnswersTheLoadedCertificate) {
  TSSLFalso ssl;
  ssl.lib = GetParam();
  ssl.store.push_back(std::make_unique<TDadosCertificado>());
  EXPECT_EQ(FormatarListaCertificados(ssl), cLinhaCarregado);
  EXPECT_EQ(ssl.carregamentos, 1);
  EXPECT_EQ(ssl.leiturasStore, 0);
}

INSTANTIATE_TEST_SUITE_P(Libs, FormatarListaCertificadosLib,
                         ::testing::Values(TSSLCryptLib::cryNone, TSSLCryptLib::cryOpenSSL, TSSLCryptLib::cryWinCNG));

TEST(FormatarListaCertificados, LoadingErrorPropagatesUnchanged) {
  TSSLFalso ssl;
  ssl.configurado = false;
  try {
    FormatarListaCertificados(ssl);
    FAIL() << "no exception";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Certificado não informado.");
  }
}

TEST(FormatarListaCertificados, WindowsStoreListsCertificatesWithCNPJOrCPF) {
  for (TSSLCryptLib lib : {TSSLCryptLib::cryCapicom, TSSLCryptLib::cryWinCrypt}) {
    TSSLFalso ssl;
    ssl.lib = lib;
    ssl.store.push_back(std::make_unique<TDadosCertificado>(TDadosCertificado{
        "01", "PESSOA", "12345678909", "AC A", "CN=PESSOA", "CN=AC A", vero::rtl::EncodeDate(2025, 1, 2)}));
    ssl.store.push_back(std::make_unique<TDadosCertificado>(
        TDadosCertificado{"02", "SEM DOCUMENTO", "", "AC B", "CN=X", "CN=AC B", vero::rtl::EncodeDate(2025, 1, 3)}));
    ssl.store.push_back(std::make_unique<TDadosCertificado>(TDadosCertificado{
        "03", "EMPRESA", "12345678000195", "AC C", "CN=EMPRESA", "CN=AC C", vero::rtl::EncodeDate(2030, 11, 9)}));
    EXPECT_EQ(FormatarListaCertificados(ssl),
              "01|PESSOA|12345678909|02/01/2025|AC A|CN=PESSOA|CN=AC A\r\n"
              "03|EMPRESA|12345678000195|09/11/2030|AC C|CN=EMPRESA|CN=AC C\r\n");
    EXPECT_EQ(ssl.carregamentos, 0);
    EXPECT_EQ(ssl.leiturasStore, 1);
  }
}

TEST(FormatarListaCertificados, EmptyStoreGivesEmptyText) {
  TSSLFalso ssl;
  ssl.lib = TSSLCryptLib::cryWinCrypt;
  EXPECT_EQ(FormatarListaCertificados(ssl), "");
}

// A device finding the ports it is given.
struct TDeviceFalso {
  std::vector<std::string> seriais, usb, raw;
  int ultimaPorta = 0;
  static void Adicionar(vero::rtl::TStringList& lista, const std::vector<std::string>& portas) {
    for (const std::string& p : portas) lista.Add(p);
  }
  void AcharPortasSeriais(vero::rtl::TStringList& lista, int ultima) {
    ultimaPorta = ultima;
    Adicionar(lista, seriais);
  }
  void AcharPortasUSB(vero::rtl::TStringList& lista) { Adicionar(lista, usb); }
  void AcharPortasRAW(vero::rtl::TStringList& lista) { Adicionar(lista, raw); }
};

TEST(FormatarPortas, EveryPortFollowedByABar) {
  TDeviceFalso d;
  d.seriais = {"COM1", "COM3"};
  d.usb = {"USB:EPSON TM-T20"};
  d.raw = {"RAW:Fila 1", "RAW:Fila 2", "RAW:Fila 3"};
  EXPECT_EQ(FormatarPortasSeriais(d), "COM1|COM3|");
  EXPECT_EQ(d.ultimaPorta, 64);
  EXPECT_EQ(FormatarPortasUSB(d), "USB:EPSON TM-T20|");
  EXPECT_EQ(FormatarPortasRAW(d), "RAW:Fila 1|RAW:Fila 2|RAW:Fila 3|");
}

TEST(FormatarPortas, NoPortGivesEmptyText) {
  TDeviceFalso d;
  EXPECT_EQ(FormatarPortasSeriais(d), "");
  EXPECT_EQ(FormatarPortasUSB(d), "");
  EXPECT_EQ(FormatarPortasRAW(d), "");
}

}  // namespace
}  // namespace vero::monitor
