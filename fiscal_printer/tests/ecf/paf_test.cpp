// The PAF-ECF hooks of the component: the grand-total checks and updates
// against a real auxiliary file, the RFD documents of each operation, the
// EAD signatures of the generated files judged by openssl, the binary
// downloads' companion files and the detail-memory guard.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fiscal_printer/paf/VozuAAC.h"
#include "fiscal_printer/paf/VozuEAD.h"
#include "fiscal_printer/tests/ecf/EcfFalso.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::fiscal_printer;
using namespace vero::fiscal_printer::teste;
using vero::testsupport::TToolSandbox;

class PAF : public ::testing::Test {
 protected:
  void SetUp() override {
    aac.SetNomeArquivoAux(box.Path("paf.dat"));
    aac.OnCrypt = [](const std::string& t, std::string& r) { r = t; };
    aac.OnDeCrypt = [](const std::string& t, std::string& r) { r = t; };
    aac.IdentPAF().Empresa().SetCNPJ("12.345.678/0001-95");
    aac.IdentPAF().Empresa().RazaoSocial = "Software House Ltda";
    aac.IdentPAF().Paf().Nome = "Caixa";
    aac.IdentPAF().Paf().SetVersao("1.0");
    auto* e = aac.IdentPAF().ECFsAutorizados().New();
    e->NumSerie = "SERIE0001";
    e->SetValorGT(1000);
    aac.GravarArqRegistro();

    ecf.SetModelo(TVozuECFModelo::ecfBematech);
    ecf.SetPorta("/dev/null");
    ecf.SetAAC(&aac);
    ecf.Ativar();
    drv().Chamadas.clear();
  }
  TDriverFalso& drv() { return ecf.Falso(); }
  double GTNoArquivo() {
    TVozuAAC outro;
    outro.SetNomeArquivoAux(box.Path("paf.dat"));
    outro.OnDeCrypt = [](const std::string& t, std::string& r) { r = t; };
    outro.AbrirArquivo();
    return outro.AchaECF("SERIE0001")->ValorGT();
  }

  TToolSandbox box{"vero-ecf-paf"};
  TVozuAAC aac;
  TECFTeste ecf;
};

TEST_F(PAF, AberturasConferemSerieEGrandeTotalAntesDeImprimir) {
  EXPECT_NO_THROW(ecf.AbreCupom());
  drv().Serie = "OUTRA";
  struct {
    const char* Nome;
    std::function<void()> Abre;
  } aberturas[] = {
      {"AbreCupom", [&] { ecf.AbreCupom(); }},
      {"AbreNaoFiscal", [&] { ecf.AbreNaoFiscal(); }},
      {"AbreRelatorioGerencial", [&] { ecf.AbreRelatorioGerencial(1); }},
      {"AbreCupomVinculado", [&] { ecf.AbreCupomVinculado("1", "02", 1); }},
      {"NaoFiscalCompleto", [&] { ecf.NaoFiscalCompleto("01", 1, "01"); }},
  };
  for (const auto& a : aberturas) {
    SCOPED_TRACE(a.Nome);
    drv().Chamadas.clear();
    try {
      a.Abre();
      ADD_FAILURE();
    } catch (const EVozuAAC_NumSerieNaoEncontrado& e) {
      EXPECT_STREQ(e.what(), "ECF de Número de série OUTRA não encontrado no Arquivo Auxiliar Criptografado.");
    }
    EXPECT_TRUE(drv().Chamadas.empty()) << drv().Chamadas.front().Nome;
  }
  drv().Serie = "SERIE0001";
  drv().GT = 1000.01;
  try {
    ecf.AbreCupom();
    FAIL();
  } catch (const EVozuAAC_ValorGTInvalido& e) {
    EXPECT_STREQ(e.what(), "Divergência no Valor do Grande Total.");
  }
  ecf.VerificarApenasNumeroSerieNoAAC = true;
  EXPECT_NO_THROW(ecf.AbreCupom());
}

TEST_F(PAF, VendaEItemNaoFiscalGravamONovoGrandeTotal) {
  ecf.AbreCupom();
  drv().GT = 1012.345;
  ecf.VendeItem("1", "X", "18", 1, 12.345);
  EXPECT_DOUBLE_EQ(GTNoArquivo(), 1012.34);
  drv().GT = 1020;
  ecf.RegistraItemNaoFiscal("01", 7.66);
  EXPECT_DOUBLE_EQ(GTNoArquivo(), 1020);
  // A discount lowers nothing in the grand total: no update.
  drv().GT = 1500;
  ecf.DescontoAcrescimoItemAnterior(1, "D");
  EXPECT_DOUBLE_EQ(GTNoArquivo(), 1020);
  ecf.DescontoAcrescimoItemAnterior(1, "A");
  EXPECT_DOUBLE_EQ(GTNoArquivo(), 1500);
  // Only the serial number is checked: the file is left alone.
  ecf.VerificarApenasNumeroSerieNoAAC = true;
  drv().GT = 2000;
  ecf.VendeItem("1", "X", "18", 1, 1);
  EXPECT_DOUBLE_EQ(GTNoArquivo(), 1500);
}

TEST_F(PAF, ArquivoAlteradoPorOutroProcessoERelidoNaProximaOperacao) {
  {
    TVozuAAC outro;
    outro.SetNomeArquivoAux(box.Path("paf.dat"));
    outro.OnCrypt = [](const std::string& t, std::string& r) { r = t; };
    outro.OnDeCrypt = [](const std::string& t, std::string& r) { r = t; };
    outro.AbrirArquivo();
    outro.AtualizarGTECF("SERIE0001", 5000);
  }
  const auto t = std::filesystem::last_write_time(box.Path("paf.dat"));
  std::filesystem::last_write_time(box.Path("paf.dat"), t + std::chrono::seconds(5));
  ecf.CancelaItemVendido(1);  // its reload check reads the new total
  EXPECT_THROW(ecf.AbreCupom(), EVozuAAC_ValorGTInvalido);
  drv().GT = 5000;
  EXPECT_NO_THROW(ecf.AbreCupom());
}

TEST_F(PAF, DocumentosDoRFDPorOperacao) {
  TRFDFalso rfd;
  ecf.Desativar();
  rfd.SetECF(&ecf);
  ecf.SetAAC(nullptr);
  ecf.Ativar();
  rfd.Registros.clear();
  ecf.AbreCupom();
  ecf.SubtotalizaCupom(-1);
  ecf.EfetuaPagamento("02", 9);
  ecf.FechaCupom();
  drv().EstadoAtual = TVozuECFEstado::estLivre;
  drv().Cupom = "000321";
  ecf.CancelaCupom();
  ecf.LeituraX();
  // The reading's answer survives the RFD's own exchange.
  EXPECT_EQ(ecf.RespostaComando(), "resposta da leitura");
  ecf.AbreRelatorioGerencial(1);
  ecf.AbreCupomVinculado("1", "02", 1);
  ecf.CancelaNaoFiscal();
  ecf.LeituraMemoriaFiscal(1, 2);
  EXPECT_EQ(rfd.Registros,
            (std::vector<std::string>{"VerificaParametros", "AbreCupom", "SubTotalizaCupom -1",
                                      "EfetuaPagamento CARTAO|9", "FechaCupom", "VerificaParametros",
                                      "CancelaCupom 321", "VerificaParametros", "Documento LX",
                                      "VerificaParametros", "Documento RG", "Documento CC", "Documento NC",
                                      "VerificaParametros", "Documento MF"}));
  ecf.Desativar();
  EXPECT_EQ(rfd.Registros.back(), "Desativar");
}

TEST_F(PAF, ReducaoZFechaODiaDoRFDSoQuandoOEstadoMuda) {
  TRFDFalso rfd;
  ecf.Desativar();
  rfd.SetECF(&ecf);
  ecf.SetAAC(nullptr);
  ecf.Ativar();
  int depois = 0;
  ecf.OnDepoisReducaoZ = [&](TVozuECF&) { ++depois; };
  drv().EstadoAtual = TVozuECFEstado::estRequerZ;
  drv().EstadoDepoisZ = TVozuECFEstado::estRequerZ;
  drv().Falhar.insert("ReducaoZ");
  ecf.OnErrorReducaoZ = [](bool& t) { t = true; };
  rfd.Registros.clear();
  ecf.ReducaoZ();
  EXPECT_EQ(rfd.Registros, (std::vector<std::string>{"VerificaParametros"}));
  EXPECT_EQ(depois, 1);
  drv().Falhar.clear();
  drv().EstadoDepoisZ = TVozuECFEstado::estLivre;
  ecf.ReducaoZ();
  EXPECT_EQ(rfd.Registros.back(), "ReducaoZ [ECF]\nNumCRZ=7\n");
  EXPECT_EQ(depois, 2);
  ecf.Desativar();
}

TEST_F(PAF, EspelhoAssinadoComEADVerificadoPeloOpenssl) {
  TVozuEAD gerador;
  std::string pub, pri;
  gerador.GerarChaves(pub, pri);
  box.Write("pub.pem", pub);
  ecf.OnPAFGetKeyRSA = [pri](std::string& c) { c = pri; };
  drv().LinhasLeitura = {"LEITURA DA MEMORIA FISCAL", "CRZ 0001  1.234,56", "CRZ 0002     10,00"};
  const std::string arquivo = box.Path("espelho.txt");
  ecf.PafMf_Lmfc_Espelho(1, 2, arquivo);
  EXPECT_EQ(drv().Ultima("LeituraMemoriaFiscalSerial")->Log, "LeituraMemoriaFiscalSerial( 1 , 2 , " + arquivo + " , 0 )");

  const std::string conteudo = box.Read("espelho.txt");
  // The line that starts with EAD: the hex digits after it may hold "EAD" too.
  const size_t linha = conteudo.rfind("\nEAD");
  ASSERT_NE(linha, std::string::npos);
  const size_t ead = linha + 1;
  const std::string corpo = conteudo.substr(0, ead);
  EXPECT_EQ(corpo, "LEITURA DA MEMORIA FISCAL\r\nCRZ 0001  1.234,56\r\nCRZ 0002     10,00\r\n");
  std::string hex = conteudo.substr(ead + 3);
  while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
  box.Write("corpo.txt", corpo);
  box.Must("printf '%s' '" + hex + "' | xxd -r -p > assinatura.bin");
  EXPECT_EQ(box.Must("openssl dgst -md5 -verify pub.pem -signature assinatura.bin corpo.txt"), "Verified OK\n");

  // Signing again replaces the line instead of stacking a second one.
  ecf.AssinaArquivo(arquivo);
  const std::string outra = box.Read("espelho.txt");
  EXPECT_EQ(outra.substr(0, corpo.size()), corpo);
  EXPECT_EQ(outra.find("\nEAD") + 1, ead);
  EXPECT_EQ(outra.find("\nEAD", ead), std::string::npos);
}

TEST_F(PAF, AnfitriaoQueAssinaRecebeONomeDoArquivo) {
  std::string pedido;
  ecf.OnPAFCalcEAD = [&](const std::string& a) { pedido = a; };
  drv().LinhasLeitura = {"x"};
  ecf.PafMf_Lmfs_Espelho(3, 4, box.Path("m.txt"));
  EXPECT_EQ(pedido, box.Path("m.txt"));
  EXPECT_EQ(box.Read("m.txt"), "x\r\n");
  EXPECT_EQ(drv().Ultima("LeituraMemoriaFiscalSerial")->Args, "3|4|1");
}

TEST_F(PAF, MemoriaDeFitaDetalheExigeMFD) {
  TStringList linhas;
  try {
    ecf.LeituraMFDSerial(1, 2, linhas, DocSet(TVozuECFTipoDocumento::docTodos));
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_STREQ(e.what(), "ECF Falso não é MFD");
  }
  EXPECT_TRUE(drv().Chamadas.empty());
  drv().MFD = true;
  drv().LinhasLeitura = {"a", "b"};
  ecf.SetComandoLOG("");
  ecf.LeituraMFDSerial(1, 2, linhas, DocSet(TVozuECFTipoDocumento::docTodos));
  EXPECT_EQ(linhas.Count(), 2);
  EXPECT_EQ(drv().Ultima("LeituraMFDSerial")->Log, "LeituraMFDSerial( 1 , 2 , Linhas )");
}

TEST_F(PAF, DownloadBinarioGanhaUmArquivoCompanheiroComOEAD) {
  drv().MFD = true;
  TVozuEAD gerador;
  std::string pub, pri;
  gerador.GerarChaves(pub, pri);
  box.Write("pub.pem", pub);
  ecf.OnPAFGetKeyRSA = [pri](std::string& c) { c = pri; };
  drv().BinarioGerado = std::string("\x00\x01MF\xff\r\n", 7);
  ecf.PafMF_ArqMFD_Binario(box.Path("mfd.bin"), vero::rtl::EncodeDate(2024, 1, 2), vero::rtl::EncodeDate(2024, 1, 31));
  EXPECT_EQ(drv().Ultima("ArquivoMFD_Binario_DLL")->Args, "1|" + box.Path("mfd.bin") + "|02012024|31012024");
  EXPECT_EQ(box.Read("mfd.bin"), drv().BinarioGerado);  // the download itself is untouched
  const std::string linha = box.Read("mfd.TXT");
  ASSERT_EQ(linha.substr(0, 3), "EAD");
  box.Must("printf '%s' '" + linha.substr(3, linha.find_first_of("\r\n") - 3) + "' | xxd -r -p > sig.bin");
  EXPECT_EQ(box.Must("openssl dgst -md5 -verify pub.pem -signature sig.bin mfd.bin"), "Verified OK\n");

  // One of the dates missing: the whole memory.
  ecf.PafMF_ArqMFD_Binario(box.Path("mfd.bin"), vero::rtl::EncodeDate(2024, 1, 2), 0, false);
  EXPECT_EQ(drv().Ultima("ArquivoMFD_Binario_DLL")->Args, "0|" + box.Path("mfd.bin") + "||");
}

TEST_F(PAF, DownloadBinarioSemArquivoOuInativoERecusado) {
  drv().MFD = true;
  try {
    ecf.PafMF_ArqMF_Binario(box.Path("mf.bin"));
    FAIL();
  } catch (const EVozuEADException& e) {
    EXPECT_EQ(std::string(e.what()), "Arquivo MF: \"" + box.Path("mf.bin") + "\" não foi gerado");
  }
  EXPECT_FALSE(std::filesystem::exists(box.Path("mf.TXT")));
  ecf.Desativar();
  try {
    ecf.PafMF_ArqMFD_Binario(box.Path("mfd.bin"));
    FAIL();
  } catch (const EVozuECFNaoInicializado& e) {
    EXPECT_STREQ(e.what(), "Componente VozuECF não está Ativo");
  }
  EXPECT_EQ(drv().Quantas("ArquivoMFD_Binario_DLL"), 0);
}

}  // namespace
