// The software printer's memory file and state: the first memory, reloads,
// the day's state changes under a set clock, failed writes, host events
// and the component's link.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "VirtualTeste.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/IniFile.h"

namespace vero::fiscal_printer::teste {
namespace {

using vero::rtl::TMemIniFile;
using vero::rtl::TStringList;

std::unique_ptr<TMemIniFile> LerIni(const std::string& ATexto) {
  auto ini = std::make_unique<TMemIniFile>();
  ini->LoadFromText(ATexto);
  return ini;
}

TEST(VirtualMemoria, FirstActivationCreatesTheFirstMemoryInTheProgramFolder) {
  vero::testsupport::TToolSandbox pasta("vero-ecfvirtual");
  ASSERT_EQ(::setenv("VERO_HOME", pasta.Dir().c_str(), 1), 0);
  TComponenteTeste componente;
  auto& ecf = componente.Driver();
  ecf.Ativar();
  EXPECT_EQ(ecf.NomeArqINI, pasta / "zarpecf001.ini");
  ASSERT_TRUE(std::filesystem::exists(pasta / "zarpecf001.ini"));
  EXPECT_TRUE(std::regex_match(ecf.NumSerie, std::regex("VOZU01NF[0-9]{12} "))) << ecf.NumSerie;

  const auto guarda = LerIni(pasta.Read("zarpecf001.ini"));
  const auto& ini = *guarda;
  const char* const aliquotas[] = {"1|F1|0|T|0|", "2|I1|0|T|0|", "3|N1|0|T|0|",
                                   "4|FS1|0|S|0|", "5|IS1|0|S|0|", "6|NS1|0|S|0|"};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(ini.ReadString("Aliquotas", "0" + std::to_string(i), ""), aliquotas[i]);
  EXPECT_EQ(ini.ReadString("Aliquotas", "06", "*FIM*"), "*FIM*");
  EXPECT_TRUE(vero::rtl::StartsStr("00|TROCO|0|0|", ini.ReadString("Formas_Pagamento", "00", "")));
  EXPECT_TRUE(vero::rtl::StartsStr("01|DINHEIRO|0|0|", ini.ReadString("Formas_Pagamento", "01", "")));
  EXPECT_EQ(ini.ReadString("Relatorios_Gerenciais", "00", ""), "01|DIVERSOS|0|");
  EXPECT_TRUE(vero::rtl::StartsStr("01|SANGRIA|", ini.ReadString("Comprovantes_nao_Fiscais", "00", "")));
  EXPECT_TRUE(vero::rtl::StartsStr("02|SUPRIMENTO|", ini.ReadString("Comprovantes_nao_Fiscais", "01", "")));
  EXPECT_TRUE(ecf.MFD);
  EXPECT_EQ(ecf.GetEstado(), TVozuECFEstado::estLivre);
  ::unsetenv("VERO_HOME");
}

TEST(VirtualMemoria, SerialNumberSurvivesARestartAndTheDayComesBackAtMidnight) {
  ImpressoraVirtual p;
  p.ecf.Ativar();
  const std::string serie = p.ecf.NumSerie;
  ASSERT_FALSE(serie.empty());
  auto outra = p.Reinicia();
  EXPECT_EQ(outra->Driver().NumSerie, serie);
  EXPECT_DOUBLE_EQ(outra->Driver().DiaMovimento, vero::rtl::EncodeDate(2026, 3, 10));
}

TEST(VirtualMemoria, MemoryReloadedIsTheMemoryWritten) {
  ImpressoraVirtual p;
  p.ecf.Ativar();
  std::string desc = "CARTAO";
  p.ecf.ProgramaFormaPagamento(desc, true);
  p.ecf.ProgramaAliquota(18, 'T');
  p.ecf.IdentificaOperador("MARIA");
  p.ecf.AbreCupom();
  p.ecf.VendeItem("789", "ARROZ", "07", 2, 3.5, 0, "UN");
  p.ecf.VendeItem("790", "FEIJAO", "F1", 1, 8.99, 0, "KG");
  p.ecf.SubtotalizaCupom(-1, "OBRIGADO");
  p.ecf.EfetuaPagamento("02", 5, "");
  p.ecf.GravaArqINI();
  const std::string escrita = p.Memoria();

  auto outra = p.Reinicia();
  auto& o = outra->Driver();
  EXPECT_EQ(o.Estado(), TVozuECFEstado::estPagamento);
  EXPECT_EQ(o.Operador, "MARIA");
  EXPECT_EQ(Centavos(o.GetSubTotal()), 1499);
  EXPECT_EQ(Centavos(o.GetTotalPago()), 500);
  TStringList linhas;
  o.ClasstoINI(linhas);
  EXPECT_EQ(linhas.Text(), escrita);
}

TEST(VirtualMemoria, AmountsAreWrittenWithAPointAndReadWithEither) {
  auto& fs = vero::rtl::DefaultFormatSettings();
  const char antes = fs.DecimalSeparator;
  fs.DecimalSeparator = ',';
  ImpressoraVirtual p;
  p.ecf.Ativar();
  p.ecf.AbreCupom();
  p.ecf.VendeItem("1", "A", "F1", 1, 7.5);
  const auto guarda = LerIni(p.Memoria());
  const auto& ini = *guarda;
  EXPECT_EQ(ini.ReadString("Variaveis", "GrandeTotal", ""), "7.5");
  EXPECT_EQ(ini.ReadString("Cupom_Items", "000", ""), "1|1|A|1|7.5|0||-1|0|");

  TStringList linhas;
  linhas.SetText("[Variaveis]\r\nGrandeTotal=12,25\r\nVendaBruta=3.75\r\nNumCupom=x\r\n");
  p.ecf.INItoClass(linhas);
  fs.DecimalSeparator = antes;
  EXPECT_DOUBLE_EQ(p.ecf.GrandeTotal, 12.25);
  EXPECT_DOUBLE_EQ(p.ecf.VendaBruta, 3.75);
  EXPECT_EQ(p.ecf.NumCupom, 1) << "a value that does not convert keeps the field";
}

// Makes every write of a file longer than a few bytes fail, as a full disk
// does; root ignores a read-only folder but not this.
struct LimiteDeArquivo {
  rlimit antes{};
  LimiteDeArquivo() {
    std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &antes);
    rlimit pequeno = antes;
    pequeno.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &pequeno);
  }
  ~LimiteDeArquivo() { ::setrlimit(RLIMIT_FSIZE, &antes); }
};

TEST(VirtualMemoria, AFailedWriteKeepsTheOldFileAndUndoesTheOperation) {
  ImpressoraVirtual p;
  p.ecf.Ativar();
  p.ecf.AbreCupom();
  p.ecf.VendeItem("1", "A", "F1", 2, 5);
  const std::string antes = p.Memoria();
  {
    LimiteDeArquivo disco_cheio;
    EXPECT_THROW(p.ecf.VendeItem("2", "B", "F1", 1, 3), vero::rtl::Exception);
    EXPECT_THROW(p.ecf.MudaHorarioVerao(), vero::rtl::Exception);
  }
  EXPECT_EQ(p.Memoria(), antes);
  EXPECT_EQ(p.ecf.Cupom().Itens().Count(), 1);
  EXPECT_DOUBLE_EQ(p.ecf.GrandeTotal, 10);
  EXPECT_FALSE(p.ecf.HorarioVerao);
  std::vector<std::string> sobras;
  for (const auto& e : std::filesystem::directory_iterator(p.pasta.Dir())) sobras.push_back(e.path().filename());
  EXPECT_EQ(sobras, std::vector<std::string>{"zarpecf001.ini"}) << "no temporary file is left behind";
}

TEST(VirtualMemoria, AReadOnlyFolderKeepsTheOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  ImpressoraVirtual p;
  p.ecf.Ativar();
  const std::string antes = p.Memoria();
  std::filesystem::permissions(p.pasta.Dir(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_THROW(p.ecf.AbreCupom(), vero::rtl::Exception);
  std::filesystem::permissions(p.pasta.Dir(), std::filesystem::perms::owner_all);
  EXPECT_EQ(p.Memoria(), antes);
  EXPECT_EQ(p.ecf.Estado(), TVozuECFEstado::estLivre);
}

TEST(VirtualMemoria, TheDayAfterAReductionAsksForXAndADayWithoutOneAsksForZ) {
  ImpressoraVirtual p;
  p.ecf.Ativar();
  p.ecf.ReducaoZ();
  EXPECT_EQ(p.ecf.GetEstado(), TVozuECFEstado::estBloqueada);
  EXPECT_EQ(MensagemDe([&] { p.ecf.AbreCupom(); }), "Reduçao Z de hoje já emitida, ECF bloqueado até as 00:00");

  p.ecf.AvancaDias(1);
  EXPECT_EQ(p.ecf.GetEstado(), TVozuECFEstado::estRequerX);
  EXPECT_EQ(LerIni(p.Memoria())->ReadInteger("Variaveis", "Estado", -1),
            static_cast<int>(TVozuECFEstado::estRequerX))
      << "the new state is written at once";
  EXPECT_NE(MensagemDe([&] { p.ecf.AbreCupom(); }), "(nada)");
  p.ecf.LeituraX();
  EXPECT_EQ(p.ecf.GetEstado(), TVozuECFEstado::estLivre);
  EXPECT_DOUBLE_EQ(p.ecf.DiaMovimento, p.ecf.relogio);
  EXPECT_EQ(p.ecf.COOInicial, 1) << "the day starts at the reduction's document";
  p.ecf.AbreCupom();
  p.ecf.CancelaCupom();

  p.ecf.AvancaDias(1);
  EXPECT_EQ(p.ecf.GetEstado(), TVozuECFEstado::estRequerZ);
  p.ecf.ReducaoZ();
  EXPECT_EQ(p.ecf.GetEstado(), TVozuECFEstado::estLivre) << "a late reduction opens the new day";
  EXPECT_EQ(p.ecf.ReducoesZ, 2);
}

TEST(VirtualMemoria, AClockBehindTheDayRefusesDocuments) {
  ImpressoraVirtual p;
  p.ecf.Ativar();
  p.ecf.AvancaDias(-1);
  EXPECT_TRUE(vero::rtl::StartsStr("Erro ! A Data: ", MensagemDe([&] { p.ecf.AbreCupom(); })));
  EXPECT_EQ(p.ecf.Estado(), TVozuECFEstado::estLivre);
  EXPECT_EQ(p.ecf.NumCCF, 0);
}

TEST(VirtualMemoria, InactiveDriverAnswersNotInitialisedWithoutALogLine) {
  ImpressoraVirtual p;
  EXPECT_EQ(p.ecf.GetEstado(), TVozuECFEstado::estNaoInicializada);
  EXPECT_TRUE(p.log.empty());
  p.ecf.Ativar();
  p.ecf.GetEstado();
  p.log.clear();
  p.ecf.GetEstado();
  EXPECT_EQ(p.log, std::vector<std::string>{"GetEstado estLivre"});
}

TEST(VirtualMemoria, HostMayReplaceAStateChange) {
  ImpressoraVirtual p;
  p.ecf.Ativar();
  p.ecf.GetEstado();
  std::vector<std::pair<TVozuECFEstado, TVozuECFEstado>> vistos;
  p.ecf.QuandoMudarEstado = [&](TVozuECFEstado AAtual, TVozuECFEstado& ANovo) {
    vistos.emplace_back(AAtual, ANovo);
    if (ANovo == TVozuECFEstado::estBloqueada) ANovo = TVozuECFEstado::estLivre;
  };
  p.log.clear();
  p.ecf.ReducaoZ();
  ASSERT_EQ(vistos.size(), 1u);
  EXPECT_EQ(vistos[0].first, TVozuECFEstado::estLivre);
  EXPECT_EQ(p.ecf.Estado(), TVozuECFEstado::estLivre);
  EXPECT_NE(std::find(p.log.begin(), p.log.end(), "         Modificado: estLivre"), p.log.end());
}

TEST(VirtualMemoria, AHostThatKeepsTheMemoryGetsItAndTheFileStaysMissing) {
  ImpressoraVirtual p;
  std::string guardado;
  int leituras = 0;
  p.ecf.QuandoGravarArqINI = [&](TStringList& AConteudo, bool& Tratado) {
    guardado = AConteudo.Text();
    Tratado = true;
  };
  p.ecf.QuandoLerArqINI = [&](TStringList& AConteudo, bool& Tratado) {
    ++leituras;
    AConteudo.SetText(guardado);
    Tratado = true;
  };
  p.ecf.Ativar();
  EXPECT_EQ(leituras, 1);
  EXPECT_NE(guardado.find("[Aliquotas]"), std::string::npos) << "the empty memory is brought to the convention";
  p.ecf.AbreCupom();
  EXPECT_NE(guardado.find("NumCupom=1"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(p.ArqINI()));

  // A host that takes the read but gives nothing: fields keep their values, tables empty.
  p.ecf.QuandoLerArqINI = [](TStringList&, bool& Tratado) { Tratado = true; };
  p.ecf.LeArqINI();
  EXPECT_EQ(p.ecf.NumCupom, 1);
  EXPECT_EQ(p.ecf.Aliquotas().Count(), 0);
  EXPECT_EQ(p.ecf.FormasPagamento().Count(), 0);
  EXPECT_EQ(p.ecf.RelatoriosGerenciais().Count(), 0);
  EXPECT_EQ(p.ecf.ComprovantesNaoFiscais().Count(), 0);
}

TEST(VirtualMemoria, AHostThatOnlyWritesMeetsTheMissingFileOnActivation) {
  ImpressoraVirtual p;
  p.ecf.QuandoGravarArqINI = [&](TStringList&, bool& Tratado) { Tratado = true; };
  EXPECT_THROW(p.ecf.Ativar(), vero::rtl::Exception);
  EXPECT_FALSE(p.ecf.Ativo());
  EXPECT_FALSE(std::filesystem::exists(p.ArqINI()));
}

std::string Forma(const char* AIndice, const char* ADescricao, double ATotal) {
  TVozuECFFormaPagamento f;
  f.Indice = AIndice;
  f.Descricao = ADescricao;
  f.Total = ATotal;
  return f.GetAsString();
}

TEST(VirtualMemoria, AnOldRateTableIsBroughtToTheConventionOnActivation) {
  ImpressoraVirtual p;
  p.pasta.Write("zarpecf001.ini",
                "[Variaveis]\r\nEstado=2\r\nNumCupom=40\r\n"
                "[Aliquotas]\r\n00=1|F1|0|T|11.5|\r\n01=2|I1|0|T|2|\r\n02=3|N1|0|T|3|\r\n"
                "03=4|01|18|T|100|\r\n04=5|02|5|S|50|\r\n"
                "[Formas_Pagamento]\r\n00=" +
                    Forma("01", "DINHEIRO", 42) + "\r\n01=" + Forma("02", "CHEQUE", 7) + "\r\n");
  p.ecf.Ativar();
  auto& a = p.ecf.Aliquotas();
  ASSERT_EQ(a.Count(), 8);
  const char* const indices[] = {"F1", "I1", "N1", "FS1", "IS1", "NS1", "07", "08"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(a[i]->Indice, indices[i]);
    EXPECT_EQ(a[i]->Sequencia, i + 1);
  }
  EXPECT_DOUBLE_EQ(a[0]->Total, 11.5);
  EXPECT_DOUBLE_EQ(a[6]->Aliquota, 18);
  EXPECT_DOUBLE_EQ(a[6]->Total, 100);
  EXPECT_EQ(a[7]->Tipo(), 'S');
  auto& f = p.ecf.FormasPagamento();
  ASSERT_EQ(f.Count(), 3);
  EXPECT_EQ(f[0]->Descricao, "TROCO");
  EXPECT_EQ(f[1]->Descricao, "DINHEIRO");
  EXPECT_DOUBLE_EQ(f[1]->Total, 42);
  EXPECT_EQ(f[2]->Indice, "02");
  EXPECT_EQ(p.ecf.NumCupom, 40);
  EXPECT_NE(p.Memoria().find("06=7|07|18|T|100|"), std::string::npos) << "the rebuilt table is written";
}

TEST(VirtualMemoria, ATableOfMoreThanAHundredEntriesReadsBackWhole) {
  ImpressoraVirtual p;
  p.ecf.Ativar();
  for (int i = 1; i <= 100; ++i) p.ecf.ProgramaAliquota(i / 10.0, 'T');
  auto outra = p.Reinicia();
  auto& a = outra->Driver().Aliquotas();
  ASSERT_EQ(a.Count(), 106);
  EXPECT_EQ(a[99]->Indice, "100");
  EXPECT_EQ(a[105]->Indice, "106");
  EXPECT_DOUBLE_EQ(a[105]->Aliquota, 10);
}

TEST(VirtualMemoria, AMalformedRecordDeactivates) {
  ImpressoraVirtual p;
  p.pasta.Write("zarpecf001.ini", "[Aliquotas]\r\n00=1|F1|x|T|0|\r\n");
  EXPECT_THROW(p.ecf.Ativar(), vero::rtl::EConvertError);
  EXPECT_FALSE(p.ecf.Ativo());
}

TEST(VirtualMemoria, GettersAnswerFromTheMemoryAndLogTheirValue) {
  ImpressoraVirtual p;
  p.ecf.Ativar();
  p.log.clear();
  EXPECT_EQ(p.ecf.GetNumCupom(), "000000");
  EXPECT_EQ(p.ecf.GetNumECF(), "001");
  EXPECT_EQ(p.ecf.GetNumCRO(), "001");
  EXPECT_EQ(p.ecf.GetNumReducoesZRestantes(), "9999");
  EXPECT_EQ(p.ecf.GetSubModeloECF(), "Virtual");
  EXPECT_EQ(p.ecf.GetCNPJ(), "01.234.567/0001-22");
  EXPECT_EQ(p.ecf.GetModeloStr(), "ECFVirtual");
  EXPECT_DOUBLE_EQ(p.ecf.GetDataHoraSB(), vero::rtl::EncodeDateTime(2013, 12, 30, 11, 12, 0, 0));
  EXPECT_EQ(p.log[0], "GetNumCupom: 000000");
  p.ecf.CuponsCancelados = 2;
  p.ecf.CuponsCanceladosEmAberto = 3;
  EXPECT_EQ(p.ecf.GetNumCFC(), "000005");
  p.ecf.GrandeTotal = 1.005;
  EXPECT_DOUBLE_EQ(p.ecf.GetGrandeTotal(), 1.0) << "a tie goes to the even cent";
}

struct ECFNaoCompativel : vero::rtl::TComponent {};

TEST(VirtualMemoria, ComponentRefusesAnythingButAFiscalPrinterComponent) {
  TComponenteTeste c;
  ECFNaoCompativel outro;
  EXPECT_EQ(MensagemDe([&] { c.SetECF(&outro); }), "VozuVirtual.ECF deve ser do tipo TVozuECF");
  EXPECT_EQ(c.ECF(), nullptr);
  c.SetECF(nullptr);
  EXPECT_EQ(c.ECFComponente(), nullptr);
}

}  // namespace
}  // namespace vero::fiscal_printer::teste
