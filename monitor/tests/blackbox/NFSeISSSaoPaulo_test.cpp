#include <filesystem>
#include <string>
#include <vector>

#include "NFSeProvedorCaixaPreta.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::caixapreta {
namespace {

// The roots of the system's requests, each a schema file of the program.
constexpr const char* kPedidos[] = {"PedidoEnvioLoteRPS", "PedidoEnvioRPS", "PedidoInformacoesLote",
                                    "PedidoConsultaLote", "PedidoConsultaNFe", "PedidoConsultaNFePeriodo",
                                    "PedidoCancelamentoNFe"};

// A São Paulo city over TCP on version 1: every request signed and escaped
// beside its schema version, the batch followed by its query, the RPS
// query and the cancellation with its own signature, each judged by the
// stand-in's isssaopaulo row (the PAULISTANA v01 schemas, xmlsec1).
class NFSeISSSaoPaulo : public NFSeProvedorCaixaPreta {
 protected:
  void SetUp() override {
    NFSeProvedorCaixaPreta::SetUp();
    GravarServicos("[3000001]\r\nNome=Cidade Teste\r\nUF=SP\r\nProvedor=ISSSaoPaulo\r\nVersao=1.00\r\n"
                   "ProRecepcionar=" + servidor.URLNFSe("wsdl/" + rota) + "\r\nHomRecepcionar=" +
                   servidor.URLNFSe("wsdl/" + rota + "/hom") + "\r\n");
    // The program's own check takes any request of these roots: the v01
    // schemas here predate an element the layout writes, so the stand-in
    // judges the messages by them without it.
    const std::string pasta = Home() + "esquemas/NFSe/ISSSaoPaulo/1.00/";
    std::filesystem::create_directories(pasta);
    std::string xsd = "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                      "targetNamespace=\"http://www.prefeitura.sp.gov.br/nfe\">";
    for (const char* raiz : kPedidos)
      xsd += std::string("<xs:element name=\"") + raiz + "\"><xs:complexType><xs:sequence><xs:any "
             "processContents=\"skip\" minOccurs=\"0\" maxOccurs=\"unbounded\"/></xs:sequence></xs:complexType>"
             "</xs:element>";
    xsd += "</xs:schema>";
    for (const char* raiz : kPedidos) GravarArquivo(pasta + raiz + "_v01.xsd", xsd);
  }
  std::unique_ptr<Cliente> Iniciar() {
    auto c = NFSeProvedorCaixaPreta::Iniciar(TCidadeNFSe("SP"));
    // The system's registrations have eight digits.
    if (c) { EXPECT_EQ(Pedir(*c, "NFSE.SetEmitente(11222333000181,12345678,Prestador Paulista)"), "OK: \x03"); }
    return c;
  }
  // The municipal RPS of testdata (series A1) under a number.
  std::string RpsSP(int numero) {
    std::string ini = LerArquivo(std::string(VERO_TESTDATA_DIR) + "/nfse-layouts/isssaopaulo-rps.ini");
    const std::string de = "Numero=4105";
    ini.replace(ini.find(de), de.size(), "Numero=" + std::to_string(numero));
    const std::string caminho = Home() + "rps-sp.ini";
    GravarArquivo(caminho, ini);
    return caminho;
  }
  std::string rota = "isssaopaulo";
};

TEST_F(NFSeISSSaoPaulo, EmitsQueriesAndCancelsSignedAndValid) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string emissao = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsSP(17) + ",7712,1)");
  ASSERT_TRUE(emissao.starts_with("OK: ")) << emissao;
  EXPECT_NE(emissao.find("Sucesso=1\r\n"), std::string::npos) << emissao;
  EXPECT_EQ(emissao.find("[Erro1]"), std::string::npos) << emissao;

  const std::string consulta = Pedir(*c, "NFSE.ConsultarNFSeporRPS(17,A1,1)");
  ASSERT_TRUE(consulta.starts_with("OK: ")) << consulta;
  EXPECT_EQ(consulta.find("[Erro1]"), std::string::npos) << consulta;
  EXPECT_NE(consulta.find("881"), std::string::npos) << consulta;

  const std::string cancela = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=881\")");
  ASSERT_TRUE(cancela.starts_with("OK: ")) << cancela;
  EXPECT_EQ(cancela.find("[Erro1]"), std::string::npos) << cancela;

  const auto pedidos = Pedidos();
  // The component queries the batch after it, and the note after its
  // cancellation.
  EXPECT_EQ(Operacoes(), "EnvioLoteRPS ConsultaLote ConsultaNFe CancelamentoNFe ConsultaNFe ");
  for (const auto& p : pedidos) {
    SCOPED_TRACE(p["operacao"].get<std::string>());
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["soapaction"].get<std::string>().rfind("http://www.prefeitura.sp.gov.br/nfe/ws/", 0), 0u);
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
    EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
  }
  const std::string canc = Pedido("CancelamentoNFe")["partes"][0]["xml"];
  EXPECT_NE(canc.find("<InscricaoPrestador>12345678</InscricaoPrestador><NumeroNFe>881</NumeroNFe></ChaveNFe>"
                      "<AssinaturaCancelamento>"),
            std::string::npos)
      << canc;
}

// A batch query answer whose notes are cancelled: the record tells of the
// cancellation and its date, as the answer file holds them.
TEST_F(NFSeISSSaoPaulo, ACancelledNoteOfTheBatchQueryGivesItsCancellationDate) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string r = Pedir(*c, "NFSE.ConsultarLote(7712,7712)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
  const std::string arquivo = std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/isssaopaulo/ConsultaLote.xml";
  EXPECT_EQ(TextoLido(LerArquivo(arquivo), "StatusNFe"), "C");
  const std::string data = TextoLido(LerArquivo(arquivo), "DataCancelamento");
  ASSERT_EQ(data.size(), 10u) << data;
  const size_t i = r.find("\r\nDataCanc=");
  ASSERT_NE(i, std::string::npos) << r;
  EXPECT_EQ(r.substr(i + 11, 10), data.substr(8, 2) + "/" + data.substr(5, 2) + "/" + data.substr(0, 4)) << r;
  EXPECT_NE(r.find("\r\nSucessoCanc=1\r\n"), std::string::npos) << r;
}

// A proxy's page, a plain-text error and a SOAP fault instead of the
// reply: each command's record carries the error, the monitor serves on.
TEST_F(NFSeISSSaoPaulo, BadAnswersAreTheRecordsErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  int rps = 200;
  for (const char* modo : {"html", "texto", "fault", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar({"EnvioLoteRPS", "ConsultaLote", "ConsultaNFe", "CancelamentoNFe"}, modo);
    const std::string comandos[] = {"NFSE.CriarEnviarRPS(" + RpsSP(++rps) + ",7712,1)",
                                    "NFSE.ConsultarNFSeporRPS(" + std::to_string(rps) + ",A1,1)",
                                    "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=881\")"};
    for (const std::string& comando : comandos) {
      SCOPED_TRACE(comando);
      ConferirErro(Pedir(*c, comando), "[Erro1]\r\nCodigo=X");
    }
    EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
  }
}

// São Paulo's recorded answers replayed by the stand-in: every note of
// each answer reaches the record, each value as the answer file holds it
// (read there by xmllint), and each note is saved.
class NFSeISSSaoPauloGravado : public NFSeISSSaoPaulo {
 protected:
  NFSeISSSaoPauloGravado() { rota = "isssaopaulo_gravado"; }
  // The recorded answers (testdata/nfse-gravadas/SOURCES.md).
  static std::string Gravado(const std::string& nome) {
    return std::string(VERO_TESTDATA_DIR) + "/nfse-gravadas/" + nome;
  }
  static constexpr const char* kLote =
      "abstra-app+notas/abstra_notas/nfse/sp/sao_paulo/exemplos/RetornoEnvioLoteRPS.xml";
  static constexpr const char* kConsulta =
      "abstra-app+notas/abstra_notas/nfse/sp/sao_paulo/exemplos/RetornoConsulta.xml";
  static constexpr const char* kEmitidas =
      "iugu+nfe-paulistana/nfe_emitidas-RetornoXML.xml";
  // Each text the path finds in the file, in document order, by xmllint.
  static std::vector<std::string> Valores(const std::string& arquivo, const std::string& caminho) {
    vero::testsupport::TToolSandbox dir("sp-gravado");
    const auto contar = dir.Run("xmllint --nonet --xpath \"count(" + caminho + ")\" '" + arquivo + "'");
    std::vector<std::string> r;
    const int n = contar.exitCode == 0 ? std::stoi(contar.output) : 0;
    for (int i = 1; i <= n; ++i) {
      auto v = dir.Run("xmllint --nonet --xpath \"string((" + caminho + ")[" + std::to_string(i) + "])\" '" +
                       arquivo + "'");
      std::string t = v.output;
      while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
      r.push_back(t);
    }
    return r;
  }
  static std::string Primeiro(const std::vector<std::string>& v) { return v.empty() ? "(nada)" : v[0]; }
  static std::string Caminho(std::initializer_list<const char*> nomes) {
    std::string c;
    for (const char* n : nomes) c += std::string("/*[local-name()='") + n + "']";
    return "/" + c;
  }
  // A key's value in a section of the record; "(sem ...)" when missing.
  static std::string Campo(const std::string& r, const std::string& secao, const std::string& chave) {
    const size_t inicio = r.find("[" + secao + "]\r\n");
    if (inicio == std::string::npos) return "(sem seção " + secao + ")";
    const size_t fim = std::min(r.find("\r\n[", inicio), r.size());
    const std::string corpo = r.substr(inicio, fim - inicio) + "\r\n";
    const size_t k = corpo.find("\r\n" + chave + "=");
    if (k == std::string::npos) return "(sem " + chave + ")";
    const size_t v = k + chave.size() + 3;
    return corpo.substr(v, corpo.find("\r\n", v) - v);
  }
  // An ISO date-time of the file as the record writes dates.
  static std::string DataDoRegistro(const std::string& iso) {
    return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4) + " " + iso.substr(11, 8);
  }
  // The record's summaries against the notes of the file: number, check
  // code, RPS number and series of each, in order, and none more.
  static void ConferirResumos(const std::string& r, const std::string& arquivo, const char* no) {
    const auto numeros = Valores(arquivo, Caminho({no, "ChaveNFe", "NumeroNFe"}));
    const auto codigos = Valores(arquivo, Caminho({no, "ChaveNFe", "CodigoVerificacao"}));
    const auto rps = Valores(arquivo, Caminho({no, "ChaveRPS", "NumeroRPS"}));
    const auto series = Valores(arquivo, Caminho({no, "ChaveRPS", "SerieRPS"}));
    ASSERT_GE(numeros.size(), 2u) << arquivo;
    ASSERT_EQ(codigos.size(), numeros.size());
    for (size_t i = 0; i < numeros.size(); ++i) {
      const std::string secao = "Arquivo" + std::to_string(i + 1);
      SCOPED_TRACE(secao);
      EXPECT_EQ(Campo(r, secao, "NumeroNota"), numeros[i]) << r;
      EXPECT_EQ(Campo(r, secao, "CodigoVerificacao"), codigos[i]);
      EXPECT_EQ(Campo(r, secao, "NumeroRPS"), rps[i]);
      EXPECT_EQ(Campo(r, secao, "SerieRPS"), series[i]);
    }
    EXPECT_EQ(r.find("[Arquivo" + std::to_string(numeros.size() + 1) + "]"), std::string::npos) << r;
  }
  // Each summary names the note's saved file, which holds that note.
  static void ConferirSalvas(const std::string& r, const std::string& arquivo) {
    const auto numeros = Valores(arquivo, Caminho({"NFe", "ChaveNFe", "NumeroNFe"}));
    const auto emissoes = Valores(arquivo, Caminho({"NFe", "DataEmissaoNFe"}));
    for (size_t i = 0; i < numeros.size(); ++i) {
      const std::string salvo = Campo(r, "Arquivo" + std::to_string(i + 1), "CaminhoCompleto");
      SCOPED_TRACE(salvo);
      ASSERT_TRUE(std::filesystem::exists(salvo)) << r;
      EXPECT_EQ(Valores(salvo, Caminho({"NFe", "ChaveNFe", "NumeroNFe"})), std::vector<std::string>{numeros[i]});
      EXPECT_EQ(Valores(salvo, Caminho({"NFe", "DataEmissaoNFe"})), std::vector<std::string>{emissoes[i]});
    }
  }
};

// The batch answer with two notes: both keys in the summaries, the
// header's success and sending time in the record.
TEST_F(NFSeISSSaoPauloGravado, TheBatchAnswersNotesAndHeaderReachTheRecord) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string r = Pedir(*c, "NFSE.CriarEnviarRPS(" + RpsSP(4102) + ",42686544,1)");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  const std::string arquivo = Gravado(kLote);
  ASSERT_EQ(Valores(arquivo, Caminho({"RetornoEnvioLoteRPS", "Cabecalho", "Sucesso"})),
            std::vector<std::string>{"true"});
  EXPECT_EQ(Campo(r, "Envio", "Sucesso"), "1") << r;
  EXPECT_EQ(Campo(r, "Envio", "Situacao"), "true");
  EXPECT_EQ(Campo(r, "Envio", "Lote"),
            Primeiro(Valores(arquivo, Caminho({"RetornoEnvioLoteRPS", "Cabecalho", "InformacoesLote", "NumeroLote"}))));
  EXPECT_EQ(Campo(r, "Envio", "Data"), DataDoRegistro(Primeiro(Valores(
      arquivo, Caminho({"RetornoEnvioLoteRPS", "Cabecalho", "InformacoesLote", "DataEnvioLote"})))));
  EXPECT_EQ(Campo(r, "Envio", "NumeroNota"), Primeiro(Valores(arquivo, Caminho({"ChaveNFeRPS", "ChaveNFe", "NumeroNFe"}))));
  ConferirResumos(r, arquivo, "ChaveNFeRPS");
}

// The notes of the batch query, of the query by RPS, by number and of the
// period's issued notes: each in the summaries and saved; the query by RPS
// gives the first note's number, check code and emission.
TEST_F(NFSeISSSaoPauloGravado, EveryQueriedNoteReachesTheSummariesAndIsSaved) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string consulta = Gravado(kConsulta);
  // (the query by RPS's record has no situation)
  const struct {
    const char *comando, *secao, *arquivo;
    bool situacao;
  } casos[] = {
      {"NFSE.ConsultarLote(42686544,42686544)", "ConsultaLoteRps", kConsulta, true},
      {"NFSE.ConsultarNFSeporRPS(4105,BB,1)", "ConsultaNFSePorRps", kConsulta, false},
      {"NFSE.ConsultarNFSeporNumero(17943)", "ConsultaNFSe", kConsulta, true},
      {"NFSE.ConsultarNFSeGenerico(\"[ConsultarNFSe]\r\ntpConsulta=4\r\nCNPJPrestador=38240036000204\r\n"
       "IMPrestador=77764684\r\nDataInicial=01/08/2023\r\nDataFinal=07/08/2023\r\nPagina=1\")",
       "ConsultaNFSe", kEmitidas, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.comando);
    const std::string r = Pedir(*c, caso.comando);
    ASSERT_TRUE(r.starts_with("OK: ")) << r;
    EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
    if (caso.situacao) {
      EXPECT_EQ(Campo(r, caso.secao, "Situacao"),
                Primeiro(Valores(Gravado(caso.arquivo), Caminho({"RetornoConsulta", "Cabecalho", "Sucesso"}))));
    }
    ConferirResumos(r, Gravado(caso.arquivo), "NFe");
    ConferirSalvas(r, Gravado(caso.arquivo));
  }
  const std::string r = Pedir(*c, "NFSE.ConsultarNFSeporRPS(4105,BB,1)");
  EXPECT_EQ(Campo(r, "ConsultaNFSePorRps", "NumeroNota"),
            Primeiro(Valores(consulta, Caminho({"NFe", "ChaveNFe", "NumeroNFe"}))));
  EXPECT_EQ(Campo(r, "ConsultaNFSePorRps", "CodVerificacao"),
            Primeiro(Valores(consulta, Caminho({"NFe", "ChaveNFe", "CodigoVerificacao"}))));
  EXPECT_EQ(Campo(r, "ConsultaNFSePorRps", "Data"),
            DataDoRegistro(Primeiro(Valores(consulta, Caminho({"NFe", "DataEmissaoNFe"})))));
}

// A cancellation answered "true": the record's success says so.
TEST_F(NFSeISSSaoPauloGravado, ACancellationAnsweredTrueIsASuccess) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string r = Pedir(*c, "NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=17943\")");
  ASSERT_TRUE(r.starts_with("OK: ")) << r;
  const std::string arquivo = std::string(VERO_TESTDATA_DIR) + "/nfse-wsdl/isssaopaulo/CancelamentoNFe.xml";
  const auto sucesso = Valores(arquivo, Caminho({"RetornoCancelamentoNFe", "Cabecalho", "Sucesso"}));
  ASSERT_EQ(sucesso, std::vector<std::string>{"true"});
  EXPECT_EQ(Campo(r, "RetCancelamento", "Sucesso"), sucesso[0]) << r;
  EXPECT_EQ(r.find("[Erro1]"), std::string::npos) << r;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
