// The non-fiscal printer's state file, journal, legal notice, day states
// and the snapshot put back when an update fails.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "NaoFiscalFixture.h"
#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/base/EcfUiHost.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer::testing {
namespace {

using vero::rtl::TMemIniFile;

// A screen whose operator answers as told and whose questions are kept.
class THostComJanela : public EcfUiHost {
 public:
  bool resposta = true;
  std::vector<std::string> perguntas;
  bool TemJanela() const override { return true; }
  void AbreJanela(bool) override {}
  void FechaJanela() override {}
  void Mensagem(const std::string&) override {}
  uint16_t TeclaPressionada() override { return 0; }
  bool Pergunta(const std::string& ATexto) override {
    perguntas.push_back(ATexto);
    return resposta;
  }
  bool Aviso(const std::string&) override { return false; }
  bool BloqueiaEntrada(bool, bool) override { return false; }
};

const char* const kAviso =
    "Este Emulador destina-se EXCLUSIVAMENTE para auxiliar no desenvolvimento de aplicativos para as impressoras "
    "fiscais. \r\n\r\nUsar o emulador para fins comerciais sem a devida impressão do Cupom Fiscal ou Nota Fiscal "
    "pode caracterizar crime de Sonegação Fiscal.\r\n\r\nContinua com o uso do Emulador ?";

void EditaIni(const std::string& AArquivo, const std::function<void(TMemIniFile&)>& AEdicao) {
  TMemIniFile ini(AArquivo);
  AEdicao(ini);
  ini.UpdateFile();
}

TEST_F(NaoFiscalFixture, FirstActivationCreatesTheStateFile) {
  Cria();
  D().ArqLOG = box / "ecf.log";
  ecf->Ativar();
  // Headless: the notice goes to the log and the printer starts.
  EXPECT_NE(box.Read("ecf.log").find(kAviso), std::string::npos);
  EXPECT_EQ(Consome(), "\x1b@\x0f");

  TMemIniFile ini(Ini());
  // 21 characters; the INI file keeps no trailing blank.
  EXPECT_TRUE(std::regex_match(ecf->NumSerie(), std::regex(R"(VOZU01NF\d{12} )")));
  EXPECT_EQ(ini.ReadString("Variaveis", "NumSerie", ""), vero::rtl::Trim(ecf->NumSerie()));
  EXPECT_EQ(ini.ReadString("Variaveis", "Aviso_Legal", ""), "SIM");
  EXPECT_EQ(ini.ReadString("Variaveis", "NumECF", ""), "001");
  for (const auto& [secao, descricao] : {std::pair{"Aliquota00", "FF"}, {"Aliquota01", "NN"}, {"Aliquota02", "II"}})
    EXPECT_EQ(ini.ReadString(secao, "Descricao", ""), descricao);
  EXPECT_FALSE(ini.SectionExists("Aliquota03"));
  EXPECT_EQ(ini.ReadString("Forma_Pagamento00", "Descricao", ""), "DINHEIRO");
  EXPECT_EQ(ini.ReadString("Forma_Pagamento00", "Indice", ""), "01");
  EXPECT_FALSE(ini.SectionExists("Comprovante_nao_Fiscal00"));
  EXPECT_EQ(ini.ReadString("Cabecalho", "LIN003", ""), "CNPJ: 01.234.567/0001-22    IE: 012.345.678.90");
  EXPECT_EQ(ini.ReadString("Cabecalho_Item", "LIN002", ""), std::string(48, '-'));
  EXPECT_EQ(ini.ReadString("Impressora", "Comando_Incializacao", ""), "#27,#64");
  EXPECT_EQ(ini.ReadString("Impressora", "Comando_Abrir_Gaveta", "x"), "");
  EXPECT_TRUE(std::filesystem::exists(Buf()));

  // The base tables the component reads.
  ASSERT_EQ(ecf->Aliquotas().Count(), 3);
  EXPECT_EQ(ecf->Aliquotas()[2]->Indice, "03");
  ASSERT_EQ(ecf->FormasPagamento().Count(), 1);
  EXPECT_EQ(ecf->FormasPagamento()[0]->Descricao, "DINHEIRO");
  EXPECT_EQ(ecf->ComprovantesNaoFiscais().Count(), 0);
  EXPECT_EQ(ecf->NumVersao(), "0.9.0a");
  EXPECT_EQ(ecf->SubModeloECF(), "BETA");
  EXPECT_EQ(ecf->DataHoraSB(), vero::rtl::EncodeDateTime(2004, 7, 19, 8, 7, 0, 0));
}

struct TCasoAviso {
  bool Resposta;
  const char* AvisoNoArquivo;  // nullptr: no state file yet
  size_t Perguntas;
  bool Ativo;
};
void PrintTo(const TCasoAviso& c, std::ostream* os) {
  *os << (c.AvisoNoArquivo ? c.AvisoNoArquivo : "SemArquivo") << (c.Resposta ? "Sim" : "Nao");
}
class AvisoTest : public NaoFiscalFixture, public ::testing::WithParamInterface<TCasoAviso> {};

TEST_P(AvisoTest, LegalNoticeAnswer) {
  const TCasoAviso c = GetParam();
  if (c.AvisoNoArquivo) {
    AtivaNova();
    ecf->Desativar();
    EditaIni(Ini(), [&](TMemIniFile& ini) { ini.WriteString("Variaveis", "Aviso_Legal", c.AvisoNoArquivo); });
    ecf.reset();
  }
  Cria();
  THostComJanela host;
  host.resposta = c.Resposta;
  D().SetUiHost(&host);
  if (c.Ativo) {
    ecf->Ativar();
  } else {
    try {
      ecf->Ativar();
      ADD_FAILURE() << "activated";
    } catch (const EVozuECFErro& e) {
      EXPECT_STREQ(e.what(), "Uso indevido do emulador");
    }
  }
  EXPECT_EQ(host.perguntas.size(), c.Perguntas);
  if (!host.perguntas.empty()) {
    EXPECT_EQ(host.perguntas[0], kAviso);
  }
  EXPECT_EQ(ecf->Ativo(), c.Ativo);
  EXPECT_EQ(D().Ativo(), c.Ativo);
  EXPECT_EQ(ecf->Device()->Ativo(), c.Ativo);
}

INSTANTIATE_TEST_SUITE_P(Respostas, AvisoTest,
                         ::testing::Values(TCasoAviso{true, nullptr, 1, true}, TCasoAviso{false, nullptr, 1, false},
                                           TCasoAviso{false, "SIM", 1, false}, TCasoAviso{false, "NAO", 0, true}),
                         [](const auto& AInfo) {
                           const TCasoAviso& c = AInfo.param;
                           return std::string(c.AvisoNoArquivo ? c.AvisoNoArquivo : "SemArquivo") +
                                  (c.Resposta ? "Sim" : "Nao");
                         });

TEST_F(NaoFiscalFixture, DeviceTagPicksThePrinter) {
  Cria();
  ecf->Device()->Tag = 5;
  ecf->Ativar();
  EXPECT_EQ(ecf->NumECF(), "005");
  EXPECT_TRUE(std::filesystem::exists(box / "VozuECF005.INI"));
  EXPECT_TRUE(std::filesystem::exists(box / "VozuECF005.BUF"));
  EXPECT_FALSE(std::filesystem::exists(Ini()));
  EXPECT_EQ(D().GetNomeArqINI(), box / "VozuECF005.INI");
}

// A receipt left open by one run goes on in the next, and the printer
// layout edited in the file is kept by every later write.
TEST_F(NaoFiscalFixture, ReloadGoesOnWithTheOpenReceipt) {
  AtivaNova();
  ecf->AbreCupom();
  ecf->VendeItem("1", "CAFE", "F", 2, 7.25);
  ecf->VendeItem("2", "PAO", "I", 1, 3.00, 1, "UN", "$", "D");
  ecf->Desativar();
  EditaIni(Ini(), [](TMemIniFile& ini) {
    ini.WriteInteger("Impressora", "Colunas", 40);
    ini.WriteString("Cabecalho", "LIN000", "Padaria Modelo");
  });
  ecf.reset();
  lidos = 0;

  Cria();
  ecf->Ativar();
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estVenda);
  EXPECT_EQ(ecf->NumUltimoItem(), 2);
  EXPECT_DOUBLE_EQ(ecf->Subtotal(), 16.50);
  EXPECT_EQ(ecf->NumSerie(), "VOZU01NF010203040506");
  EXPECT_EQ(ecf->Colunas(), 40);
  ecf->SubtotalizaCupom(0);
  ecf->EfetuaPagamento("01", 16.50);
  ecf->FechaCupom("");
  const std::string impresso = Consome();
  EXPECT_NE(impresso.find("\r\n" + std::string(40, '=') + "\r\n"), std::string::npos);
  EXPECT_EQ(impresso.find(std::string(41, '=')), std::string::npos);

  TMemIniFile ini(Ini());
  EXPECT_EQ(ini.ReadInteger("Impressora", "Colunas", 0), 40);
  EXPECT_EQ(ini.ReadString("Cabecalho", "LIN000", ""), "Padaria Modelo");
  EXPECT_EQ(ini.ReadInteger("Variaveis", "Estado", -1), int(TVozuECFEstado::estLivre));
  EXPECT_EQ(ini.ReadString("Forma_Pagamento00", "TotalDia", ""), "16.5");
  EXPECT_EQ(ini.ReadString("Item_Cupom001", "Desconto", ""), "-1");
  EXPECT_FALSE(ini.SectionExists("Item_Cupom002"));
  // Amounts are read with either separator.
  ecf->Desativar();
  EditaIni(Ini(), [](TMemIniFile& ini) { ini.WriteString("Variaveis", "GrandeTotal", "1234,56"); });
  ecf->Ativar();
  EXPECT_DOUBLE_EQ(ecf->GrandeTotal(), 1234.56);
}

// Items are numbered with three digits from 000: reading the state file
// ends at Item_Cupom999 (Item_Cupom1000 would be cut onto Item_Cupom100),
// and a sale past it is refused before anything is printed.
TEST_F(NaoFiscalFixture, ItemsEndAtItem_Cupom999) {
  for (const int ultimo : {999, 1000}) {
    SCOPED_TRACE(ultimo);
    AtivaNova();
    ecf->AbreCupom();
    ecf->VendeItem("1", "CAFE", "F", 1, 1.00);
    ecf->Desativar();
    EditaIni(Ini(), [ultimo](TMemIniFile& ini) {
      char secao[32];
      for (int n = 0; n <= ultimo; ++n) {
        std::snprintf(secao, sizeof secao, "Item_Cupom%03d", n);
        ini.WriteString(secao, "Descricao", "CAFE");
        ini.WriteString(secao, "Codigo", "1");
        ini.WriteString(secao, "Qtd", "1");
        ini.WriteString(secao, "ValorUnit", "1");
        ini.WriteString(secao, "BaseICMS", "1");
      }
    });
    ecf.reset();
    lidos = 0;
    Cria();
    const auto inicio = std::chrono::steady_clock::now();
    ecf->Ativar();
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
    EXPECT_EQ(ecf->NumUltimoItem(), 1000);
    Consome();
    try {
      ecf->VendeItem("2", "PAO", "F", 1, 1.00);
      ADD_FAILURE() << "item 1001 vendido";
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()),
                "A lista de seções Item_Cupom passa do número 999, o maior que sua numeração comporta");
    }
    EXPECT_EQ(Consome().find("PAO"), std::string::npos);
    EXPECT_EQ(ecf->NumUltimoItem(), 1000);
    ecf->Desativar();
    ecf.reset();
    lidos = 0;
    std::filesystem::remove(Ini());
    std::filesystem::remove(box / "impressora.txt");
  }
}

struct TCasoDia {
  TVozuECFEstado NoArquivo;
  TVozuECFEstado Esperado;
};
void PrintTo(const TCasoDia& c, std::ostream* os) { *os << EstadoToStr(c.NoArquivo); }
class DiaTest : public NaoFiscalFixture, public ::testing::WithParamInterface<TCasoDia> {};

// A state file of yesterday: the day states, written back at once.
TEST_P(DiaTest, YesterdaysState) {
  AtivaNova();
  ecf->Desativar();
  EditaIni(Ini(), [&](TMemIniFile& ini) {
    ini.WriteDate("Variaveis", "DiaMovimento", vero::rtl::Date() - 1);
    ini.WriteInteger("Variaveis", "Estado", int(GetParam().NoArquivo));
  });
  ecf->Ativar();
  EXPECT_EQ(ecf->Estado(), GetParam().Esperado);
  EXPECT_EQ(TMemIniFile(Ini()).ReadInteger("Variaveis", "Estado", -1), int(GetParam().Esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Estados, DiaTest,
    ::testing::Values(TCasoDia{TVozuECFEstado::estLivre, TVozuECFEstado::estRequerZ},
                      TCasoDia{TVozuECFEstado::estVenda, TVozuECFEstado::estRequerZ},
                      TCasoDia{TVozuECFEstado::estBloqueada, TVozuECFEstado::estRequerX},
                      TCasoDia{TVozuECFEstado::estRequerX, TVozuECFEstado::estRequerX},
                      TCasoDia{TVozuECFEstado::estDesconhecido, TVozuECFEstado::estRequerZ}),
    [](const auto& AInfo) { return EstadoToStr(AInfo.param.NoArquivo); });

// The program stops while the block of a document is being printed: the
// state file already holds the new COO, the journal the block, and the
// next activation prints the block right after the initialisation bytes.
TEST_F(NaoFiscalFixture, InterruptedDocumentIsPrintedAtTheNextActivation) {
  AtivaNova();
  ecf->Desativar();
  ecf.reset();

  const pid_t filho = ::fork();
  ASSERT_GE(filho, 0);
  if (filho == 0) {
    Cria();
    const std::string buf = Buf();
    D().OnAguardandoRespostaChange = [buf](TVozuECFClass& d) {
      // The first line of the journaled block is on its way.
      if (d.AguardandoResposta() && std::filesystem::file_size(buf) > 0) ::_exit(0);
    };
    try {
      ecf->Ativar();
      ecf->AbreCupom();
    } catch (...) {
      ::_exit(2);
    }
    ::_exit(3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(filho, &status, 0), filho);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  const std::string bloco = Linhas({"          COMPROVANTE  * NAO FISCAL *           ",
                                    "ITEM   CODIGO             DESCRICAO",
                                    ".             QTDxUNITARIO   Aliq    VALOR (R$)",
                                    "------------------------------------------------"});
  EXPECT_EQ(box.Read("VozuECF001.BUF"), std::regex_replace(bloco, std::regex("\r\n"), "\n"));
  TMemIniFile ini(Ini());
  EXPECT_EQ(ini.ReadInteger("Variaveis", "NumCupom", 0), 1);
  EXPECT_EQ(ini.ReadInteger("Variaveis", "Estado", -1), int(TVozuECFEstado::estVenda));

  lidos = 0;
  Cria();
  ecf->Ativar();
  EXPECT_EQ(Consome(), "\x1b@\x0f" + bloco);
  EXPECT_EQ(box.Read("VozuECF001.BUF"), "");
  EXPECT_EQ(ecf->Estado(), TVozuECFEstado::estVenda);
  ecf->VendeItem("1", "CAFE", "F", 1, 5);
  EXPECT_EQ(ecf->NumUltimoItem(), 1);
}

// The state file can no longer be written: the operation fails, the state
// in memory is the one before it, and no update is reported as done.
class FalhaTest : public NaoFiscalFixture {
 protected:
  void AtivaEmPasta() {
    std::filesystem::create_directory(box / "estado");
    Cria();
    D().NomeArqINIConfigurado = box / "estado/ECF.INI";
    ecf->Ativar();
  }
  void QuebraPasta() {
    std::filesystem::remove_all(box / "estado");
    box.Write("estado", "a file where the folder was");
  }
};

TEST_F(FalhaTest, FailedOpeningPutsTheSnapshotBack) {
  AtivaEmPasta();
  QuebraPasta();
  EXPECT_ANY_THROW(ecf->AbreCupom());
  EXPECT_EQ(D().Estado(), TVozuECFEstado::estLivre);
  EXPECT_EQ(D().NumCupom, 0);
  EXPECT_EQ(D().NumCCF, 0);
  EXPECT_EQ(D().COOFinal, 0);
}

TEST_F(FalhaTest, FailedSaleKeepsNoItem) {
  AtivaEmPasta();
  ecf->AbreCupom();
  ecf->VendeItem("1", "CAFE", "F", 1, 5);
  QuebraPasta();
  EXPECT_ANY_THROW(ecf->VendeItem("2", "PAO", "F", 1, 3));
  EXPECT_EQ(ecf->NumUltimoItem(), 1);
  EXPECT_DOUBLE_EQ(ecf->Subtotal(), 5);
  EXPECT_DOUBLE_EQ(ecf->GrandeTotal(), 5);
  EXPECT_DOUBLE_EQ(D().ListaAliquotas[0].TotalDia, 5);
  EXPECT_ANY_THROW(ecf->SubtotalizaCupom(-1));
  EXPECT_EQ(D().Estado(), TVozuECFEstado::estVenda);
  EXPECT_DOUBLE_EQ(D().ListaItensCupom[0].BaseICMS, 5);
}

TEST_F(FalhaTest, FailedNonFiscalEntryLeavesNoEntry) {
  AtivaEmPasta();
  std::string d = "SUPRIMENTO";
  ecf->ProgramaComprovanteNaoFiscal(d);
  ecf->AbreNaoFiscal();
  QuebraPasta();
  EXPECT_ANY_THROW(ecf->RegistraItemNaoFiscal("01", 10));
  EXPECT_TRUE(D().ListaCNFCupom.empty());
  EXPECT_DOUBLE_EQ(D().ListaComprovantesNaoFiscais[0].TotalDia, 0);
  EXPECT_DOUBLE_EQ(ecf->Subtotal(), 0);
}

TEST_F(FalhaTest, FailedCloseAndCancelKeepTheReceipt) {
  AtivaEmPasta();
  ecf->AbreCupom();
  ecf->VendeItem("1", "CAFE", "F", 2, 5);
  ecf->SubtotalizaCupom(0);
  ecf->EfetuaPagamento("01", 10);
  QuebraPasta();
  EXPECT_ANY_THROW(ecf->FechaCupom(""));
  EXPECT_EQ(D().Estado(), TVozuECFEstado::estPagamento);
  EXPECT_DOUBLE_EQ(ecf->TotalPago(), 10);
  EXPECT_ANY_THROW(ecf->CancelaCupom());
  EXPECT_EQ(D().Estado(), TVozuECFEstado::estPagamento);
  EXPECT_EQ(D().ListaItensCupom.size(), 1u);
  EXPECT_EQ(D().CuponsCancelados, 0);
  EXPECT_DOUBLE_EQ(D().ListaAliquotas[0].TotalDia, 10);
  EXPECT_DOUBLE_EQ(D().ListaFormasPagamento[0].TotalDia, 10);
  EXPECT_TRUE(D().BufferLinhas.empty());
  // Programming fails the same way: no entry that the file does not hold.
  std::string cheque = "CHEQUE";
  EXPECT_ANY_THROW(ecf->ProgramaFormaPagamento(cheque));
  EXPECT_EQ(D().ListaFormasPagamento.size(), 1u);
  EXPECT_EQ(ecf->FormasPagamento().Count(), 1);
}

TEST_F(NaoFiscalFixture, DrawerAndCutCommandsComeFromTheFile) {
  AtivaNova();
  // A new file holds them empty: nothing goes out.
  ecf->AbreGaveta();
  ecf->CortaPapel(false);
  EXPECT_EQ(Consome(), "");
  ecf->Desativar();
  EditaIni(Ini(), [](TMemIniFile& ini) {
    ini.WriteString("Impressora", "Comando_Abrir_Gaveta", "#27,#112,#0");
    ini.DeleteKey("Impressora", "Comando_Corta_Papel_Completo");
    ini.DeleteKey("Impressora", "Comando_Corta_Papel_Parcial");
  });
  lidos = 0;
  ecf->Ativar();
  Consome();
  ecf->AbreGaveta();
  EXPECT_EQ(Consome(), std::string("\x1bp\0", 3));
  ecf->CortaPapel(true);
  EXPECT_EQ(Consome(), "\x1bm");
  ecf->CortaPapel(false);
  EXPECT_EQ(Consome(), "\x1bw");
  // A driver that never held the bytes takes the default for a missing key.
  ecf.reset();
  EditaIni(Ini(), [](TMemIniFile& ini) { ini.DeleteKey("Impressora", "Comando_Abrir_Gaveta"); });
  lidos = 0;
  Cria();
  ecf->Ativar();
  Consome();
  ecf->AbreGaveta();
  EXPECT_EQ(Consome(), "\x1bv\x96");
}

TEST_F(NaoFiscalFixture, DaylightSavingTimeIsMarkedAndKept) {
  AtivaNova();
  ecf->MudaHorarioVerao(true);
  EXPECT_TRUE(ecf->HorarioVerao());
  EXPECT_TRUE(TMemIniFile(Ini()).ReadBool("Variaveis", "HorarioVerao", false));
  ecf->AbreRelatorioGerencial();
  EXPECT_TRUE(std::regex_search(Consome(), std::regex(R"(\d\d:\d\d:\d\dV {18}COO:000001\r\n)")));
  ecf->MudaHorarioVerao(true);  // already on: unchanged
  EXPECT_TRUE(ecf->HorarioVerao());
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
