// Where each family writes with its default folders: the program runs from a
// copy in a folder of its own, with its home (VERO_HOME) in one temporary
// folder and its working folder in another. Every file lands under the
// home; the working folder stays empty and the executable keeps only its
// modules beside it.

#include <filesystem>
#include <regex>

#include "BoletoDados.h"
#include "NFeSefaz.h"
#include "SATCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

namespace fs = std::filesystem;

// The names under a folder, relative to it; empty when it has none.
std::vector<std::string> Conteudo(const fs::path& pasta) {
  std::vector<std::string> r;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(pasta, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    r.push_back(fs::relative(it->path(), pasta).string());
  std::sort(r.begin(), r.end());
  return r;
}

std::string Pedir(Cliente& c, const std::string& comando) {
  c.Comando(comando);
  return c.Resposta().value_or("(sem resposta)");
}

// The file an answer names after its prefix, the answer's end (byte 3) cut.
std::string Nomeado(const std::string& resposta, const std::string& prefixo) {
  if (!resposta.starts_with(prefixo) || !resposta.ends_with("\x03")) return "(resposta: " + resposta + ")";
  return resposta.substr(prefixo.size(), resposta.size() - prefixo.size() - 1);
}

// A working folder of its own and a copy of the program in a folder of its
// own; at the end nothing of the program's is in either.
struct ForaDaCasa {
  void Preparar(Monitor& m) {
    m.PastaDeTrabalho(trabalho.Dir());
    m.ExecutavelCopiado();
  }
  void Conferir(Monitor& m) {
    EXPECT_EQ(Conteudo(trabalho.Dir()), std::vector<std::string>{});
    // The program and the modules it opens from its folder, nothing more.
    std::vector<std::string> programa{"VeroRevaruz", "vero_cups.so", "vero_raster.so"};
    // The window layer's, where the build made it.
    if (fs::exists(fs::path(VERO_MONITOR_EXE).parent_path() / "vero_janela.so"))
      programa.insert(programa.begin() + 2, "vero_janela.so");
    EXPECT_EQ(Conteudo(m.PastaDoExecutavel()), programa);
  }
  vero::testsupport::TToolSandbox trabalho{"vero-bb-trabalho"};
};

class PastasPadrao : public CaixaPreta {
 protected:
  void SetUp() override {
    CaixaPreta::SetUp();
    fora.Preparar(Programa());
  }
  void TearDown() override {
    fora.Conferir(Programa());
    CaixaPreta::TearDown();
  }
  // A monitor whose INI holds the channel and the given sections, no folder.
  std::unique_ptr<Cliente> Iniciar(const std::string& secoes, const std::string& monitor = "") {
    const int porta = IniTCP(monitor);
    Ini(LerArquivo(Home() + "VeroRevaruz.ini") + secoes);
    return IniciarConectado(porta);
  }
  // The file is under the home, and there.
  void SobACasa(const std::string& arquivo) {
    EXPECT_TRUE(arquivo.starts_with(Home())) << arquivo;
    EXPECT_TRUE(fs::is_regular_file(arquivo)) << arquivo << "\n" << ::testing::PrintToString(Conteudo(home_));
  }

  ForaDaCasa fora;
};

TEST_F(PastasPadrao, BoletoPDFRemessaEAnexo) {
  auto c = Iniciar("");
  ASSERT_TRUE(c);
  const std::string cedente = kCedenteBradesco;
  const std::string titulo = kTituloBradesco;
  ASSERT_EQ(Pedir(*c, "BOLETO.ConfigurarDados(\"" + cedente + "\")"), Ok(""));
  ASSERT_EQ(Pedir(*c, "BOLETO.IncluirTitulos(\"" + titulo + "\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "BOLETO.GerarPDF"), Ok(""));
  SobACasa(Home() + "boleto.pdf");
  fs::remove(Home() + "boleto.pdf");
  // The PDF a mail attaches is made before the mail fails (no server).
  EXPECT_TRUE(Pedir(*c, "BOLETO.EnviarEmail(cliente@vero.test)").starts_with("ERRO: Erro ao enviar email"));
  SobACasa(Home() + "boleto.pdf");
  const std::string remessa = Nomeado(Pedir(*c, "BOLETO.GerarRemessa(,1,)"), "OK: \r\nArquivo Gerado =");
  SobACasa(remessa);
  EXPECT_EQ(fs::path(remessa).parent_path(), fs::path(Home()).parent_path()) << remessa;
  // A return file named without a folder is looked for there too: found,
  // and refused for what it holds (a remittance).
  fs::copy_file(remessa, Home() + "retorno.ret");
  EXPECT_EQ(Pedir(*c, "BOLETO.LerRetorno(,retorno.ret)"),
            Erro(Home() + "retorno.ret\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400 válido."));
}

class PastasPadraoSAT : public PastasPadrao {};

TEST_F(PastasPadraoSAT, VendasEnviadosELog) {
  // The device's own settings only; the folder keys keep their defaults.
  auto c = Iniciar("[SAT]\r\nModelo=1\r\nNomeDLL=" + std::string(SATFALSO_SO) +
                   "\r\nCodigoAtivacao=12345678\r\nNumeroCaixa=2\r\nversaoDadosEnt=0.07\r\n"
                   "[SATEmit]\r\nCNPJ=08.723.218/0001-86\r\nIE=123456789012\r\nIM=987654\r\nRegTributario=1\r\n"
                   "RegTribISSQN=2\r\nIndRatISSQN=1\r\n[SATSwH]\r\nCNPJ=16716114000172\r\nAssinatura=ASSINATURA DA SW\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
  const std::string venda =
      "[Identificacao]\r\n[Emitente]\r\n[Destinatario]\r\n[Produto001]\r\ncProd=7894321722016\r\n"
      "xProd=TODDYNHO 200 ML\r\nCFOP=5102\r\nuCom=UN\r\nqCom=2\r\nvUnCom=1.50\r\nindRegra=A\r\n"
      "[ICMS001]\r\nOrig=0\r\nCSOSN=102\r\n[PIS001]\r\nCST=49\r\n[COFINS001]\r\nCST=49\r\n[pag001]\r\ncMP=01\r\nvMP=5.00\r\n";
  const std::string criado = Pedir(*c, "SAT.criarcfe(\"" + venda + "\")");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(criado, m, std::regex("\r\nArquivo=([^\r]*)\r\n"))) << criado;
  SobACasa(m[1]);
  EXPECT_TRUE(std::string(m[1]).starts_with(Home() + "Arqs/SAT/Enviados/")) << m[1];
  EXPECT_EQ(Pedir(*c, "SAT.setnumerosessao(4101)"), Ok(""));
  const std::string envio = Pedir(*c, "SAT.criarenviarcfe(\"" + venda + "\")");
  ASSERT_TRUE(std::regex_search(envio, m, std::regex("\r\nArquivo=([^\r]*)\r\n"))) << envio;
  SobACasa(m[1]);
  EXPECT_TRUE(std::string(m[1]).starts_with(Home() + "Arqs/SAT/Vendas/")) << m[1];
  SobACasa(Home() + "VozuSAT.log");
}

class PastasPadraoNFe : public NFeSefaz {
 protected:
  void SetUp() override {
    NFeSefaz::SetUp();
    fora.Preparar(Programa());
    // The schemas where the program looks for them by default.
    fs::create_directories(Home() + "Schemas");
    fs::create_directory_symlink(vero::testsupport::PastaSchemasNFe(), Home() + "Schemas/NFe");
  }
  void TearDown() override {
    fora.Conferir(Programa());
    NFeSefaz::TearDown();
  }
  ForaDaCasa fora;
};

TEST_F(PastasPadraoNFe, NotaDANFEEAnexo) {
  // The certificate's libraries; every folder key keeps its default.
  const int porta = IniTCP("[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  ASSERT_EQ(Certificado(*c), "OK: \x03");
  GravarArquivo(Home() + "nota.txt", NotaTXT(2));
  const std::string nota = Nomeado(Pedir(*c, "NFE.CriarNFeSEFAZ(" + Home() + "nota.txt)"), "OK: ");
  EXPECT_TRUE(nota.starts_with(Home() + "Logs/")) << nota;
  EXPECT_TRUE(fs::is_regular_file(nota)) << nota;
  const std::string danfe = Nomeado(Pedir(*c, "NFE.ImprimirDANFEPDF(" + nota + ")"), "OK: Arquivo criado em: ");
  EXPECT_TRUE(danfe.starts_with(Home() + "PDF/")) << danfe;
  EXPECT_TRUE(fs::is_regular_file(danfe)) << danfe;
  fs::remove(danfe);
  // The PDF a mail attaches, made before the mail fails (no server).
  EXPECT_TRUE(Pedir(*c, "NFE.EnviarEmail(cliente@vero.test," + nota + ",1)").starts_with("ERRO: "));
  EXPECT_TRUE(fs::is_regular_file(danfe)) << danfe;
}

TEST_F(PastasPadrao, ImpressoraFiscalVirtualEPortaDeArquivo) {
  // The software printer opens no port, but the component wants one named;
  // its log is named without a folder.
  auto c = Iniciar("[ECF]\r\nModelo=17\r\nPorta=/dev/null\r\nArqLog=ecf.log\r\n", "Comandos_Remotos=1\r\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "ECF.Ativar"), Ok(""));
  EXPECT_EQ(Pedir(*c, "ECF.LeituraX"), Ok(""));
  SobACasa(Home() + "zarpecf001.ini");
  SobACasa(Home() + "ecf.log");
  // A POS printer on a file named without a folder.
  EXPECT_EQ(Pedir(*c, "ESCPOS.SetModelo(ppEscPosEpson)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "ESCPOS.SetPorta(saida.txt)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "ESCPOS.Ativar"), Ok(""));
  EXPECT_EQ(Pedir(*c, "ESCPOS.ImprimirLinha(VERO)"), Ok(""));
  EXPECT_EQ(Pedir(*c, "ESCPOS.Desativar"), Ok(""));
  SobACasa(Home() + "saida.txt");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
