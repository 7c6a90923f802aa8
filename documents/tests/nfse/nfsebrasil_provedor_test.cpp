// The NFSeBrasil provider made by the factory and run against the
// stand-in's route for its RPC-encoded service (which refuses a wrong
// action, method element or parameter list): its own batch, the bare
// protocol and numbers of the queries and the cancellation, the city, CNPJ
// and hash after every message, and the readers of its own answer
// ("RespostaLoteRps") over the echo route.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/NFSeBrasil/NFSeBrasilProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// Runs a real component against the server the test program shares. SetUp writes a services file
// with two cities: 1234567 goes to the "wsdl/nfsebrasil" route and 1234568 to the "servico" route,
// whose answer Responder sets. A test fills the list with Notas, sets a web service record, calls
// the provider and then compares that record with the requests Pedidos reads back from the
// server's folder.
class ProvedorNFSeBrasil : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    // The server instance outlives each test, so a request log left by the test before would be
    // counted by Pedidos and break the checks on the number of requests.
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    // It calls without the client certificate.
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/";
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[NFSeBrasil]\nVersao=1.00\n[1234567]\nNome=Cidade Teste\nUF=PR\nProvedor=NFSeBrasil\nProRecepcionar="
        << base << "wsdl/nfsebrasil\n"
        << "[1234568]\nNome=Outra Cidade\nUF=PR\nProvedor=NFSeBrasil\nProRecepcionar=" << base << "servico\n";
    // Closed here because the component is given the path on the next line; until then the text
    // may still sit in the stream's buffer.
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    auto& e = nfse.Configuracoes().Geral().Emitente();
    e.InscMun.clear();
    // Mixed case on purpose: the envelope is expected to carry "abcdef-1z", so a key sent as
    // configured would show.
    e.WSChaveAcesso = "AbCdEf-1Z";
    Cidade(1234567);
  }
  // The provider depends on the city, so the pointer is fetched again after each change of code. A
  // failed ASSERT_NE leaves only this method; when that happens inside SetUp, gtest skips the test
  // body.
  void Cidade(int codigo) {
    nfse.Configuracoes().Geral().SetCodigoMunicipio(codigo);
    provedor = nfse.Provider();
    ASSERT_NE(provedor, nullptr);
  }
  // Replaces the list rather than adding to it. The RPS numbers start at 10, so Notas(2) gives 10
  // and 11, and Notas(0) leaves the empty list that the X002 cases need.
  void Notas(int quantas) {
    nfse.NotasFiscais().Clear();
    for (int i = 0; i < quantas; ++i) {
      TNFSe& n = nfse.NotasFiscais().New().NFSe();
      PreencherRpsComponente(n, std::to_string(10 + i));
    }
  }
  // Reads the whole log anew at each call, one JSON object a line, so the result holds the
  // requests since SetUp and not since the last call. A log that does not exist yet gives an empty
  // vector, which is how "nothing was sent" shows.
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }
  // The answer of the echo route: the document escaped in "return".
  void Responder(const std::string& AOperacao, const std::string& ADocumento) {
    std::string escapado;
    // Goes character by character so that the "&" of an inserted entity is not escaped again:
    // "<a>&" becomes "&lt;a>&amp;". A ">" may stand as it is in element text.
    for (char c : ADocumento) escapado += c == '<' ? std::string("&lt;") : c == '&' ? std::string("&amp;") : std::string(1, c);
    servidor.DefinirRespostaNFSe(
        200, "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
             "<ns1:" + AOperacao + "Response xmlns:ns1=\"urn:loterpswsdl\"><return xsi:type=\"xsd:string\" "
             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" + escapado + "</return></ns1:" + AOperacao +
             "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>");
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-nfsebrasil"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  // Not owned here: it is what nfse.Provider() returned for the current city, set by Cidade.
  IVozuNFSeXProvider* provedor = nullptr;
};

TEST_F(ProvedorNFSeBrasil, LoteProprioComCidadeCnpjEHashDepoisDaMensagem) {
  Notas(2);
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.Lote = "15";
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  // Digits with leading zeros are the protocol as they stand.
  EXPECT_EQ(e.Protocolo, "000123");
  EXPECT_EQ(e.Situacao, "1");
  ASSERT_EQ(e.Alertas().Count(), 1);
  EXPECT_EQ(e.Alertas()[0]->Descricao, "Lote recebido");
  const std::string& m = e.XmlEnvio();
  // With a start position of 0, rfind can match only at the beginning, so a result of 0 means the
  // message starts with this text. The batch number "15" has to appear both as the Id and as
  // NumeroLote.
  EXPECT_EQ(m.rfind("<EnviarLoteRpsEnvio><LoteRps codMunicipio=\"1234567\" versao=\"1.00\" Id=\"15\">"
                    "<NumeroLote>15</NumeroLote><Cnpj>11222333000181</Cnpj><QuantidadeRps>2</QuantidadeRps>"
                    "<ListaRps>",
                    0),
            0u)
      << m;
  EXPECT_TRUE(m.ends_with("</ListaRps></LoteRps></EnviarLoteRpsEnvio>")) << m;
  EXPECT_EQ(m.find('\n'), std::string::npos);

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& p = pedidos[0];
  EXPECT_EQ(p["recusa"], "");
  // The action and the element name the same method in two notations: the namespace joined by "#"
  // in the action, and set in braces before the local name in the element.
  EXPECT_EQ(p["soapaction"], "urn:loterpswsdl#tm_lote_rps_service.importarLoteRPS");
  EXPECT_EQ(p["elemento"], "{urn:loterpswsdl}tm_lote_rps_service.importarLoteRPS");
  const std::string corpo = p["corpo"];
  // The first three fragments are looked up separately, wherever they stand. The literals after
  // them have no comma between them and form one fragment, so the message in CDATA, the city, the
  // CNPJ and the hash must follow each other in this order with nothing in between.
  for (const char* trecho :
       {"xmlns:urn=\"urn:loterpswsdl\"", "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"",
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"",
        "<urn:tm_lote_rps_service.importarLoteRPS soapenv:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
        "<xml xsi:type=\"xsd:string\"><![CDATA[<EnviarLoteRpsEnvio>",
        "</EnviarLoteRpsEnvio>]]></xml><codMunicipio xsi:type=\"xsd:string\">1234567</codMunicipio>"
        "<cnpjPrestador xsi:type=\"xsd:string\">11222333000181</cnpjPrestador>"
        // The access key in lower case.
        "<hashValidador xsi:type=\"xsd:string\">abcdef-1z</hashValidador></urn:tm_lote_rps_service.importarLoteRPS>"})
    EXPECT_NE(corpo.find(trecho), std::string::npos) << trecho << "\n" << corpo;
}

TEST_F(ProvedorNFSeBrasil, ModosDoEnvio) {
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  // The test batch: the list in the prefixed root, xs and xsi declared,
  // escaped; a protocol without digits is none.
  Notas(2);
  e.ModoEnvio = TmodoEnvio::meTeste;
  e.Lote = "15";
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "");
  EXPECT_EQ(e.XmlEnvio().rfind("<xs:EnviarLoteRpsEnvio xmlns:xs=\"" + std::string(kEsquemaNFSeBrasilProducao) +
                                   "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Rps>",
                               0),
            0u)
      << e.XmlEnvio();
  EXPECT_TRUE(e.XmlEnvio().ends_with("</Rps></xs:EnviarLoteRpsEnvio>")) << e.XmlEnvio();
  auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["soapaction"], "urn:loterpswsdl#tm_lote_rps_service.testarLoteRPS");
  // Only the element takes the "Request" suffix for the test batch; the action above stays without
  // it. The real batch has the same name in both places.
  EXPECT_EQ(pedidos[0]["elemento"], "{urn:loterpswsdl}tm_lote_rps_service.testarLoteRPSRequest");
  // The test message travels with its markup escaped, whereas the real batch goes inside a CDATA
  // section.
  EXPECT_NE(pedidos[0]["corpo"].get<std::string>().find("<xml xsi:type=\"xsd:string\">&lt;xs:EnviarLoteRpsEnvio"),
            std::string::npos);

  const struct {
    TmodoEnvio modo;
    const char* lote;
    int notas;
    // The whole error text is compared, so a row also fails on an error too many. The fourth row,
    // an unsupported mode with no notes, expects both X001 and X002: the checks gather their
    // errors instead of stopping at the first.
    const char* erros;
  } casos[] = {
      {TmodoEnvio::meUnitario, "1", 1, "X001 Serviço não implementado pelo Provedor.\n"},
      {TmodoEnvio::meLoteSincrono, "1", 1, "X001 Serviço não implementado pelo Provedor.\n"},
      {TmodoEnvio::meLoteAssincrono, "1", 0, "X002 Nenhum RPS adicionado ao componente.\n"},
      {TmodoEnvio::meUnitario, "1", 0,
       "X001 Serviço não implementado pelo Provedor.\nX002 Nenhum RPS adicionado ao componente.\n"},
      // No batch number asked for.
      {TmodoEnvio::meLoteAssincrono, "", 1, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.erros);
    // The rows share one record, so each starts from an emptied one and is judged on its own
    // errors. The mode and the batch number are set after this, not before.
    e.Clear();
    Notas(c.notas);
    e.ModoEnvio = c.modo;
    e.Lote = c.lote;
    provedor->Emite();
    EXPECT_EQ(ErrosDaRespostaNFSe(e), c.erros);
  }
  // The test batch makes one request and the last row the other; the four rows that end in errors
  // must not reach the service.
  EXPECT_EQ(Pedidos().size(), 2u);
}

TEST_F(ProvedorNFSeBrasil, ConsultasECancelamentoLevamONumeroSo) {
  TWebServices& ws = nfse.WebService();
  Notas(1);
  ws.ConsultaLoteRps.Protocolo = "000123";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  EXPECT_EQ(ws.ConsultaLoteRps.Situacao, "4");
  // The list had one local note, so the note in the answer was added as a second one, at index 1,
  // where the next check looks for number 201.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_NE(nfse.NotasFiscais().Items(1).XmlNfse.find("<Numero>201</Numero>"), std::string::npos);

  ws.ConsultaNFSeporRps.NumRPS = "10";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "201");
  EXPECT_EQ(ws.ConsultaNFSeporRps.IdNota, "nfse201");
  EXPECT_EQ(ws.ConsultaNFSeporRps.CodigoVerificacao, "AB12CD34");
  EXPECT_EQ(ws.ConsultaNFSeporRps.Protocolo, "000123");
  // Day first.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", ws.ConsultaNFSeporRps.Data), "2025-03-02");
  // "R$" gone, the bare "&" read as one.
  EXPECT_NE(nfse.NotasFiscais().Items(1).XmlNfse.find("Suporte  10 &amp; cia"), std::string::npos)
      << nfse.NotasFiscais().Items(1).XmlNfse;

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "201";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.CancelaNFSe.DataCanc), "2026-12-29 11:00");

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 3u);
  // The rows stand in the order of the three calls above, because the log is compared by index.
  const struct {
    const char* metodo;
    const char* parametro;
  } esperados[] = {{"consultarLoteRPS", "<protocolo>000123</protocolo>"},
                   {"consultarRPS", "<numeroRPS>10</numeroRPS>"},
                   {"cancelarNFSE", "<numeroNFSE>201</numeroNFSE>"}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(esperados[i].metodo);
    EXPECT_EQ(pedidos[i]["recusa"], "");
    EXPECT_EQ(pedidos[i]["soapaction"], std::string("urn:loterpswsdl#tm_lote_rps_service.") + esperados[i].metodo);
    // The parameter is joined to the city element before the search, so the city must follow it at
    // once. The parameter itself carries no xsi:type, unlike the city.
    EXPECT_NE(pedidos[i]["corpo"].get<std::string>().find(std::string(esperados[i].parametro) +
                                                          "<codMunicipio xsi:type=\"xsd:string\">1234567</codMunicipio>"),
              std::string::npos)
        << pedidos[i]["corpo"];
  }
}

// A quote, "&" and "<" in what the caller gives arrive as its text.
TEST_F(ProvedorNFSeBrasil, ValoresDoChamadorChegamComoTexto) {
  // Each of these characters could break the envelope in its own way: an unescaped "<b>" would
  // open an element and a bare "&" would start an entity.
  const std::string protocolo = "12\"3&<b>";
  nfse.WebService().ConsultaLoteRps.Protocolo = protocolo;
  provedor->ConsultaLoteRps();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  const std::string corpo = pedidos[0]["corpo"];
  TVozuXmlDocument doc;
  // The envelope as a whole has to parse first; only then does it make sense to cut the parameter
  // out of it.
  doc.LoadFromXml(corpo);
  ASSERT_NE(doc.Root(), nullptr) << corpo;
  // 11 is the length of "<protocolo>". The cut ends at the closing tag and gets a root of its own,
  // so the parser undoes the escapes and the content can be compared with the original value.
  const size_t ini = corpo.find("<protocolo>") + 11;
  const std::string trecho = "<p>" + corpo.substr(ini, corpo.find("</protocolo>") - ini) + "</p>";
  TVozuXmlDocument p;
  p.LoadFromXml(trecho);
  ASSERT_NE(p.Root(), nullptr) << trecho;
  EXPECT_EQ(p.Root()->Content(), protocolo);
}

// The saved request and envelope carry the access key masked; what went
// to the service carried it.
TEST_F(ProvedorNFSeBrasil, AChaveDeAcessoSaiMascaradaNosArquivos) {
  auto& conf = nfse.Configuracoes();
  // Both save switches are turned on, and the path lies in the test's own folder, so the walk
  // below meets only files this test caused.
  conf.WebServices().SetSalvar(true);
  conf.Arquivos().SetSalvar(true);
  conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
  conf.Geral().Emitente().WSSenha = "senha-secreta";
  nfse.WebService().ConsultaLoteRps.Protocolo = "000123";
  provedor->ConsultaLoteRps();
  ASSERT_EQ(Pedidos().size(), 1u);
  EXPECT_NE(Pedidos()[0]["corpo"].get<std::string>().find(">abcdef-1z</hashValidador>"), std::string::npos);
  int arquivos = 0;
  ASSERT_TRUE(std::filesystem::exists(pasta.Path("salvos")));
  for (const auto& a : std::filesystem::recursive_directory_iterator(pasta.Path("salvos"))) {
    if (!a.is_regular_file()) continue;
    std::ifstream f(a.path(), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string texto = s.str();
    SCOPED_TRACE(a.path().string());
    // The key is searched for in both spellings, as it was sent and as it was configured, since
    // either one would reveal it.
    EXPECT_EQ(texto.find("abcdef-1z"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("AbCdEf-1Z"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("senha-secreta"), std::string::npos);
    // Files without the hash element only have to be free of the secrets; those that have it must
    // show the mask in its place and are counted.
    if (texto.find("hashValidador") != std::string::npos) {
      EXPECT_NE(texto.find(">********</hashValidador>"), std::string::npos) << texto;
      ++arquivos;
    }
  }
  // Without this the test would pass with no envelope saved at all, since the checks on the mask
  // would never run.
  EXPECT_GE(arquivos, 1);
}

// Its own answers, as the echo route gives them back.
TEST_F(ProvedorNFSeBrasil, RespostasPropriasLidas) {
  // Moves to the city on the "servico" route, so that each Responder call below decides what the
  // next operation reads.
  Cidade(1234568);
  TWebServices& ws = nfse.WebService();
  Notas(1);
  // A bare sentence in "return": that error with no code, then no list;
  // no note touched, no situation.
  Responder("tm_lote_rps_service.consultarLoteRPS", "Protocolo inexistente para o prestador");
  ws.ConsultaLoteRps.Clear();
  ws.ConsultaLoteRps.Protocolo = "9";
  provedor->ConsultaLoteRps();
  // Each error is listed as code, space, description and line end, so an error with no code begins
  // with a space.
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultaLoteRps),
            " Protocolo inexistente para o prestador\nX202 Lista de NFSe não encontrada! (ListaNfse)\n");
  EXPECT_EQ(ws.ConsultaLoteRps.Situacao, "");
  EXPECT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_TRUE(nfse.NotasFiscais().Items(0).XmlNfse.empty());

  // Two lists of two messages: the first of each.
  Responder("tm_lote_rps_service.consultarRPS",
            "<RespostaLoteRps><erros><erro>RPS nao encontrado</erro><erro>segunda</erro></erros>"
            "<erros><erro>Prestador invalido</erro><erro>quarta</erro></erros><status>2</status></RespostaLoteRps>");
  ws.ConsultaNFSeporRps.Clear();
  ws.ConsultaNFSeporRps.NumRPS = "10";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps),
            " RPS nao encontrado\n Prestador invalido\nX202 Lista de NFSe não encontrada! (ListaNfse)\n");
  // The status is read even though the answer carries errors and no list.
  EXPECT_EQ(ws.ConsultaNFSeporRps.Situacao, "2");

  // A list without notes, a note without its document.
  const struct {
    const char* notas;
    const char* erro;
  } listas[] = {{"<notas></notas>", "X203 Não foi retornado nenhuma NFSe.\n"},
                {"<notas><nota><outro/></nota></notas>", "X203 Não foi retornado nenhuma NFSe.\n"}};
  // X203 differs from X202 above: here the list element is present but yields no note, whether it
  // is empty or its only "nota" holds something other than a note document.
  for (const auto& l : listas) {
    SCOPED_TRACE(l.notas);
    Responder("tm_lote_rps_service.consultarLoteRPS",
              std::string("<RespostaLoteRps><status>4</status>") + l.notas + "</RespostaLoteRps>");
    ws.ConsultaLoteRps.Clear();
    ws.ConsultaLoteRps.Protocolo = "9";
    provedor->ConsultaLoteRps();
    EXPECT_EQ(ErrosDaRespostaNFSe(ws.ConsultaLoteRps), l.erro);
  }

  // The emission: errors with no code; a protocol of words is none.
  Responder("tm_lote_rps_service.importarLoteRPS",
            "<RespostaLoteRps><erros><erro>Lote duplicado</erro></erros><status>3</status>"
            "<protocolo>nenhum</protocolo></RespostaLoteRps>");
  ws.Emite.Clear();
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  ws.Emite.Lote = "3";
  provedor->Emite();
  EXPECT_FALSE(ws.Emite.Sucesso);
  EXPECT_EQ(ErrosDaRespostaNFSe(ws.Emite), " Lote duplicado\n");
  // "nenhum" has no digit and is dropped, where "000123" in the batch test was kept whole. The
  // status "3" is still taken from the same answer.
  EXPECT_EQ(ws.Emite.Protocolo, "");
  EXPECT_EQ(ws.Emite.Situacao, "3");
}

// Calls the static method directly, with no component or server. An answer with its own root
// passes unchanged. Text inside "return" has its entities decoded, so "Servi&ccedil;o" becomes
// "Serviço", and is wrapped as a single error. A page with neither gives an error with an empty
// message, which still keeps the answer from looking like a success.
TEST(ProvedorNFSeBrasilNormalizar, RespostaQueNaoEDelaViraUmErro) {
  const struct {
    const char* retorno;
    const char* esperado;
  } casos[] = {
      {"<RespostaLoteRps><status>1</status></RespostaLoteRps>", "<RespostaLoteRps><status>1</status></RespostaLoteRps>"},
      {"<ns1:return>Servi&ccedil;o indispon&iacute;vel</ns1:return>",
       "<a><RespostaLoteRps><erros><erro>Serviço indisponível</erro></erros></RespostaLoteRps></a>"},
      {"<html><body>502</body></html>", "<a><RespostaLoteRps><erros><erro></erro></erros></RespostaLoteRps></a>"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(TVozuNFSeProviderNFSeBrasil::NormalizarRetorno(c.retorno), c.esperado) << c.retorno;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
