// The SAT family over TCP, on the real program with the SAT set to the fake
// library of the test tree.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "SATCaixaPreta.h"
#include "testsupport/Processo.h"

namespace vero::monitor::caixapreta {
namespace {

TEST_F(SAT, AntesDeInicializarORecusaDoComponente) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "SAT.consultarsat"), Erro("VozuSAT não foi inicializado corretamente"));
  EXPECT_EQ(Pedir(*c, "SAT.desinicializar"), Ok("SAT não inicializado"));
  EXPECT_EQ(Pedir(*c, "SAT.Inicializar"), Ok("SAT inicializado"));
  EXPECT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT ja inicializado"));
  EXPECT_EQ(Pedir(*c, "SAT.desinicializar"), Ok("SAT desinicializado"));
  EXPECT_EQ(Pedir(*c, "SAT.bloquear"), Erro("VozuSAT não foi inicializado corretamente"));
}

struct CasoComando {
  const char* comando;
  const char* resposta;  // after the session number and its "|"
};

// Every command of the table that answers the device's text.
const CasoComando kComandos[] = {
    {"SAT.consultarsat", "08000|SAT em operação||"},
    {"SAT.bloquear", "16000|Equipamento SAT será bloqueado||"},
    {"SAT.desbloquear", "17000|Equipamento SAT será desbloqueado||"},
    {"SAT.atualizasoftware", "14000|Software Atualizado com Sucesso||"},
    {"SAT.AtualizarSoftwareSAT", "14000|Software Atualizado com Sucesso||"},
    {"SAT.comunicarcertificado(\"MIIB\")", "05000|Certificado transmitido com sucesso||"},
    {"SAT.comunicarcertificadoicpbrasil(MIIB)", "05000|Certificado transmitido com sucesso||"},
    // The option is lenient: a text that is no number is 1.
    {"SAT.trocarcodigoativacao(12345678,x,12345678)", "18000|Código de ativação alterado com sucesso||"},
    {"SAT.trocarcodigoativacao(errado,1,novo)", "18001|Código de ativação inválido||"},
    // Homologation: CNPJs are not checked.
    {"SAT.associarassinatura(\"1111111100011122222222000122\",\"QUJD\")", "13000|Assinatura do AC Registrada||"},
    {"SAT.ativar(\"11111111000111\",35)", "04000|Ativado corretamente|||Q1NSIGRlIDExMTExMTExMDAwMTEx"},
    // Both empty: the issuer's CNPJ reduced to digits and the configured state.
    {"SAT.ativar", "04000|Ativado corretamente|||Q1NSIGRlIDA4NzIzMjE4MDAwMTg2"},
    {"SAT.consultarultimasessaofiscal", "11003|Sessão não existe||"},
};

TEST_F(SAT, TabelaDeComandosRespostasInteiras) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
  int sessao = 1000;
  for (const CasoComando& caso : kComandos) {
    ++sessao;
    EXPECT_EQ(NaSessao(*c, sessao, caso.comando), Ok(std::to_string(sessao) + "|" + caso.resposta)) << caso.comando;
  }
  EXPECT_EQ(Pedir(*c, "SAT.naoexiste"), Erro("Comando inválido (naoexiste)"));
  // The generic names of the family's list run on the generic object; the
  // others are not the family's.
  EXPECT_EQ(Pedir(*c, "SAT.Ativo"), Ok("ATIVO"));
  EXPECT_EQ(Pedir(*c, "SAT.obtercertificados"), Erro("Comando inválido (obtercertificados)"));
  // The receipt commands are the family's: they reach the CF-e loading.
  for (const char* metodo : {"imprimirextratovenda", "imprimirextratoresumido", "imprimirextratocancelamento",
                             "gerarimpressaofiscalmfe", "gerarpdfextratovenda", "gerarpdfextratocancelamento"})
    EXPECT_EQ(Pedir(*c, std::string("SAT.") + metodo + "(x)"), Erro("Diretório ou XML: x inválido! ")) << metodo;
}

TEST_F(SAT, ConferenciasDeCNPJForaDaHomologacao) {
  auto c = Iniciar("Ambiente=0\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
  EXPECT_EQ(Pedir(*c, "SAT.ativar(\"\",35)"), Erro("CNPJ  inválido."));
  EXPECT_EQ(Pedir(*c, "SAT.ativar(\"11111111000111\",35)"), Erro("CNPJ 11111111000111 inválido."));
  EXPECT_EQ(Pedir(*c, "SAT.associarassinatura(\"1111111100011108723218000186\",\"x\")"),
            Erro("CNPJ Sw.House inválido: 11111111000111"));
  EXPECT_EQ(Pedir(*c, "SAT.associarassinatura(\"1671611400017211111111000111\",\"x\")"),
            Erro("CNPJ Emissor inválido: 11111111000111"));
  // 14 characters: the issuer comes from the configuration.
  EXPECT_EQ(NaSessao(*c, 77, "SAT.associarassinatura(\"16716114000172\",\"x\")"),
            Ok("77|13000|Assinatura do AC Registrada||"));
  EXPECT_EQ(NaSessao(*c, 78, "SAT.ativar(\"08723218000186\",35)"),
            Ok("78|04000|Ativado corretamente|||Q1NSIGRlIDA4NzIzMjE4MDAwMTg2"));
  // A state code that is no integer.
  EXPECT_EQ(Pedir(*c, "SAT.ativar(\"08723218000186\",\"\")").rfind("ERRO: ", 0), 0u);
}

struct CasoStatus {
  const char* nome;
  int tipo;
  const char* texto;
};

class SATStatus : public SAT, public ::testing::WithParamInterface<CasoStatus> {};

TEST_P(SATStatus, RegistroInteiroNoFormatoEscolhido) {
  auto c = Iniciar("", "TipoResposta=" + std::to_string(GetParam().tipo) + "\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
  EXPECT_EQ(Pedir(*c, "SAT.consultarstatusoperacional"), Ok(std::string("\r\n") + GetParam().texto));
}

INSTANTIATE_TEST_SUITE_P(
    Formatos, SATStatus,
    ::testing::Values(
        CasoStatus{"INI", 0,
                   "[STATUSSAT]\r\nCERT_EMISSAO=08/07/2015\r\nCERT_VENCIMENTO=08/07/2020\r\n"
                   "DH_ATUAL=12/09/2015 11:33:21\r\nDH_CFe=12/09/2015 10:48:28\r\nDH_ULTIMA=12/09/2015 11:30:39\r\n"
                   "ESTADO_OPERACAO=BLOQUEIO_CONTRIBUINTE\r\nLAN_MAC=30:40:03:19:19:40\r\n"
                   "LISTA_FINAL=00000000000000000000000000000000000000000001\r\n"
                   "LISTA_INICIAL=00000000000000000000000000000000000000000000\r\nMT_TOTAL=4 GB\r\nMT_USADA=260 MB\r\n"
                   "NIVEL_BATERIA=ALTO\r\nNSERIE=900004019\r\nSTATUS_LAN=CONECTADO\r\n"
                   "ULTIMO_CFe=35150908723218000186599000040190000723645630\r\nVER_LAYOUT=00.07\r\nVER_SB=01.00.00\r\n"},
        CasoStatus{"XML", 1,
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<STATUSSAT><CERT_EMISSAO>2015-07-08T00:00:00.000Z"
                   "</CERT_EMISSAO><CERT_VENCIMENTO>2020-07-08T00:00:00.000Z</CERT_VENCIMENTO><DH_ATUAL>"
                   "2015-09-12T11:33:21.000Z</DH_ATUAL><DH_CFe>2015-09-12T10:48:28.000Z</DH_CFe><DH_ULTIMA>"
                   "2015-09-12T11:30:39.000Z</DH_ULTIMA><ESTADO_OPERACAO>BLOQUEIO_CONTRIBUINTE</ESTADO_OPERACAO>"
                   "<LAN_MAC>30:40:03:19:19:40</LAN_MAC><LISTA_FINAL>00000000000000000000000000000000000000000001"
                   "</LISTA_FINAL><LISTA_INICIAL>00000000000000000000000000000000000000000000</LISTA_INICIAL>"
                   "<MT_TOTAL>4 GB</MT_TOTAL><MT_USADA>260 MB</MT_USADA><NIVEL_BATERIA>ALTO</NIVEL_BATERIA>"
                   "<NSERIE>900004019</NSERIE><STATUS_LAN>CONECTADO</STATUS_LAN><ULTIMO_CFe>"
                   "35150908723218000186599000040190000723645630</ULTIMO_CFe><VER_LAYOUT>00.07</VER_LAYOUT>"
                   "<VER_SB>01.00.00</VER_SB></STATUSSAT>\n"},
        CasoStatus{"JSON", 2,
                   "{ \"STATUSSAT\" : { \"CERT_EMISSAO\" : \"2015-07-08T00:00:00.000Z\", \"CERT_VENCIMENTO\" : "
                   "\"2020-07-08T00:00:00.000Z\", \"DH_ATUAL\" : \"2015-09-12T11:33:21.000Z\", \"DH_CFe\" : "
                   "\"2015-09-12T10:48:28.000Z\", \"DH_ULTIMA\" : \"2015-09-12T11:30:39.000Z\", \"ESTADO_OPERACAO\" : "
                   "\"BLOQUEIO_CONTRIBUINTE\", \"LAN_MAC\" : \"30:40:03:19:19:40\", \"LISTA_FINAL\" : "
                   "\"00000000000000000000000000000000000000000001\", \"LISTA_INICIAL\" : "
                   "\"00000000000000000000000000000000000000000000\", \"MT_TOTAL\" : \"4 GB\", \"MT_USADA\" : "
                   "\"260 MB\", \"NIVEL_BATERIA\" : \"ALTO\", \"NSERIE\" : \"900004019\", \"STATUS_LAN\" : "
                   "\"CONECTADO\", \"ULTIMO_CFe\" : \"35150908723218000186599000040190000723645630\", "
                   "\"VER_LAYOUT\" : \"00.07\", \"VER_SB\" : \"01.00.00\" } }"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(SAT, RespostaDeOutraSessaoRecuperadaPelaConsulta) {
  Programa().Ambiente("SATFALSO_MODO", "1,1,0");
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
  // The device answered session 507; the component queried session 500,
  // and the command still answers the text it received.
  EXPECT_EQ(NaSessao(*c, 500, "SAT.consultarsat"), Ok("507|08000|SAT em operação||"));
  const std::string log = LerArquivo(Home() + "VozuSAT.log");
  EXPECT_NE(log.find("ERRO: Sessao retornada pelo SAT [507], diferente da enviada [500]."), std::string::npos) << log;
  EXPECT_NE(log.find("Consultando Sessao [500], tentativa: 1"), std::string::npos) << log;
  EXPECT_NE(log.find("Sessao [500] recuperada com sucesso"), std::string::npos) << log;
  // The next command starts its own count.
  EXPECT_EQ(NaSessao(*c, 600, "SAT.consultarsat"), Ok("600|08000|SAT em operação||"));
}

// A recovery that ran out of attempts leaves its count to the next
// command, whose mismatch then fails without a query.
TEST_F(SAT, TentativasEsgotadasValemParaOComandoSeguinte) {
  Programa().Ambiente("SATFALSO_MODO", "1,3,0");
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
  const std::string primeira = NaSessao(*c, 500, "SAT.consultarsat");
  EXPECT_TRUE(std::regex_match(primeira, std::regex("ERRO: ERRO: Sessao retornada pelo SAT \\[507\\], diferente da "
                                                     "enviada \\[[0-9]+\\]\\.\x03")))
      << primeira;
  EXPECT_EQ(NaSessao(*c, 600, "SAT.consultarsat"),
            Erro("ERRO: Sessao retornada pelo SAT [607], diferente da enviada [600]."));
  const std::string log = LerArquivo(Home() + "VozuSAT.log");
  EXPECT_EQ(log.find("Consultando Sessao [600]"), std::string::npos) << log;
  // An accepted answer puts the count back to 0.
  EXPECT_EQ(NaSessao(*c, 700, "SAT.consultarsat"), Ok("700|08000|SAT em operação||"));
}

TEST_F(SAT, SemValidarSessaoAOutraSessaoPassa) {
  Programa().Ambiente("SATFALSO_MODO", "1,1,0");
  auto c = Iniciar("ValidarNumeroSessaoResposta=0\r\n");
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
  EXPECT_EQ(NaSessao(*c, 500, "SAT.consultarsat"), Ok("507|08000|SAT em operação||"));
}

TEST_F(SAT, NumeroDeSessaoServeUmComando) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
  EXPECT_EQ(NaSessao(*c, 4242, "SAT.consultarsat"), Ok("4242|08000|SAT em operação||"));
  const std::regex qualquer("OK: ([0-9]+)\\|08000\\|SAT em operação\\|\\|\x03");
  std::smatch m;
  const std::string seguinte = Pedir(*c, "SAT.consultarsat");
  ASSERT_TRUE(std::regex_match(seguinte, m, qualquer)) << seguinte;
  EXPECT_NE(m[1], "4242");
  // Not a number: 0, so the component draws its own.
  EXPECT_EQ(Pedir(*c, "SAT.setnumerosessao(abc)"), Ok(""));
  const std::string sorteada = Pedir(*c, "SAT.consultarsat");
  EXPECT_TRUE(std::regex_match(sorteada, m, qualquer)) << sorteada;
}

TEST_F(SAT, ExtrairLogsGravaOArquivo) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
  EXPECT_EQ(Pedir(*c, "SAT.extrairlogs"), Erro("Nome para Arquivo de Log não especificado"));
  const std::string arquivo = Home() + "logsat.txt";
  EXPECT_EQ(Pedir(*c, "SAT.extrairlogs(\"" + arquivo + "\")"), Ok(""));
  const std::string texto = LerArquivo(arquivo);
  EXPECT_NE(texto.find("20190620125201|SAT-SEFAZ|erro|Erro ao transmitir lote"), std::string::npos) << texto;
  EXPECT_NE(texto.find("20190620125210|AC-SAT|info|Sessão recebida"), std::string::npos) << texto;
}

TEST_F(SAT, ModelosDoArquivoAteAPrimeiraSecaoQueFalta) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "SAT.consultarmodelosat"), Ok(""));
  std::filesystem::create_directories(Home() + "SAT");
  GravarArquivo(Home() + "SAT/dfesat.ini",
                "[SAT1]\r\nMarca=Alfa\r\nLibWin64=alfa.dll\r\n[SAT2]\r\nMarca=Beta\r\n[SAT3]\r\nMarca=Gama\r\n"
                "LibWin64=gama.dll\r\n[SAT4]\r\nLibWin64=x.dll\r\n[SAT6]\r\nMarca=Zeta\r\nLibWin64=z.dll\r\n");
  EXPECT_EQ(Pedir(*c, "SAT.consultarmodelosat"), Ok("Alfa|Gama|"));
}

// OpenSSL (1) and the certificate store (3, and any other code).
class SATAssinatura : public SAT, public ::testing::WithParamInterface<int> {};

TEST_P(SATAssinatura, ConfereComOCertificado) {
  auto c = Iniciar("", "", "[Certificado]\r\nCryptLib=" + std::to_string(GetParam()) + "\r\n");
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "SAT.gerarassinaturasat(\"16716114000172\",\"08723218000186\")"),
            Erro("Certificado não foi informado!"));
  ASSERT_EQ(Pedir(*c, "SAT.setcertificado(\"" + kCertificado + "\",\"minhasenha\")"), Ok(""));
  EXPECT_EQ(Pedir(*c, "SAT.gerarassinaturasat(\"11111111000111\",\"08723218000186\")"),
            Erro("CNPJ da Software House inválido!"));
  EXPECT_EQ(Pedir(*c, "SAT.gerarassinaturasat(\"16716114000172\",\"11111111000111\")"),
            Erro("CNPJ do Emitente inválido!"));
  const std::string r = Pedir(*c, "SAT.gerarassinaturasat(\"16.716.114/0001-72\",\"\")");
  ASSERT_EQ(r.rfind("OK: ", 0), 0u) << r;
  const std::string assinatura = r.substr(4, r.size() - 5);
  // The signed text is both CNPJs in digits; openssl judges the signature.
  vero::testsupport::TToolSandbox pasta("vero-signac");
  pasta.Write("texto.txt", "1671611400017208723218000186");
  pasta.Write("assinatura.b64", assinatura + "\n");
  pasta.Must("openssl base64 -d -A -in assinatura.b64 -out assinatura.bin");
  pasta.Must("openssl pkcs12 -in '" + kCertificado +
             "' -passin pass:minhasenha -nokeys -clcerts | openssl x509 -pubkey -noout > chave.pem");
  const auto v = pasta.Run("openssl dgst -sha256 -verify chave.pem -signature assinatura.bin texto.txt");
  EXPECT_EQ(v.exitCode, 0) << v.output;
  EXPECT_EQ(v.output, "Verified OK\n");
}

INSTANTIATE_TEST_SUITE_P(Bibliotecas, SATAssinatura, ::testing::Values(1, 3));

// The MF-e model: every command a request file for the stand-in Integrador
// watching the configured folders.
TEST_F(SAT, MFePeloIntegrador) {
  for (const char* p : {"in", "out", "registro"}) std::filesystem::create_directories(Home() + p);
  vero::testsupport::TProcesso integrador(
      {VERO_PYTHON3, VERO_INTEGRADOR_FALSO, Home() + "in", Home() + "out", Home() + "registro"});
  ASSERT_TRUE(vero::testsupport::EsperarArquivo(Home() + "registro/pronto"));
  const int porta = IniTCP();
  Ini(LerArquivo(Home() + "VeroRevaruz.ini") + "[SAT]\r\nModelo=3\r\nCodigoAtivacao=987654\r\n[SATIntegrador]\r\nInput=" +
      Home() + "in\r\nOutput=" + Home() + "out\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  c->Resposta();
  ASSERT_EQ(Pedir(*c, "SAT.inicializar"), Ok("SAT inicializado"));
  EXPECT_EQ(NaSessao(*c, 321, "SAT.consultarsat"), Ok("321|08000|MF-e em operação||"));
  EXPECT_EQ(LerArquivo(Home() + "registro/pedido-1.txt"), "componente=MF-e\nmetodo=ConsultarMFe\nnumeroSessao=321\n");
  EXPECT_EQ(NaSessao(*c, 322, "SAT.desbloquear"), Ok("322|17000|Equipamento MF-e será desbloqueado||"));
  EXPECT_EQ(LerArquivo(Home() + "registro/pedido-2.txt"),
            "componente=MF-e\nmetodo=DesbloquearMFe\nnumeroSessao=322\ncodigoDeAtivacao=987654\n");
  const std::string status = Pedir(*c, "SAT.consultarstatusoperacional");
  EXPECT_NE(status.find("\r\nVER_LAYOUT=00.08\r\n"), std::string::npos) << status;
  EXPECT_NE(status.find("\r\nESTADO_OPERACAO=DESBLOQUEADO\r\n"), std::string::npos) << status;
  // The Integrador's lines go to the SAT's log.
  EXPECT_NE(LerArquivo(Home() + "VozuSAT.log").find("Sessão: 321, Resposta: "), std::string::npos);
}

}  // namespace
}  // namespace vero::monitor::caixapreta
