// The REINF consults over TCP against the authority's stand-in: the SOAP
// closing and receipt consults, the consults' faults, a batch still in
// processing, the receipt answer in each answer format, and INI files the
// event builder cannot read.

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ReinfCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

using ReinfConsultas = ReinfCaixaPreta;

inline constexpr const char* kSemR9015 =
    "Propriedade RetConsulta_R9015 disponível a partir da versão 2_01_01, registro indexistente em versões "
    "anteriores";

// The names the save folder holds.
std::set<std::string> Salvos(const std::string& pasta) {
  std::set<std::string> nomes;
  for (const auto& f : std::filesystem::directory_iterator(pasta)) nomes.insert(f.path().filename().string());
  return nomes;
}

// A "chave=valor" line of an INI answer.
std::string Campo(const std::string& chave, const std::string& valor) { return "\n" + chave + "=" + valor + "\r\n"; }

// A position as the answer numbers its sections.
std::string Zeros3(size_t n) {
  const std::string t = std::to_string(n);
  return std::string(t.size() < 3 ? 3 - t.size() : 0, '0') + t;
}

// The fields of each receipt of a retornoRecibosChaveEvento answer, by the
// answer's own names, read by xmllint.
std::vector<std::vector<std::pair<std::string, std::string>>> Recibos(const std::string& resposta) {
  std::vector<std::vector<std::pair<std::string, std::string>>> r;
  for (int i = 1;; ++i) {
    const std::string evento = "(" + Local("retornoEventos") + "/*[local-name()='evento'])[" + std::to_string(i) + "]";
    const std::string id = XPath(resposta, evento + "/@id");
    if (id.empty()) break;
    auto filho = [&](const char* nome) { return XPath(resposta, evento + "/*[local-name()='" + nome + "']"); };
    r.push_back({{"Id", id},
                 {"InicioValidade", filho("iniValid")},
                 {"DataHoraReceb", filho("dtHoraRecebimento")},
                 {"NrRecibo", filho("nrRecibo")},
                 {"SituacaoEvento", filho("situacaoEvento")},
                 {"AplicacaoRecepcao", filho("aplicacaoRecepcao")}});
  }
  return r;
}

// Layout 1.05.01 by SOAP: the closing consult reaches the service in the
// WSDL's form and its R-5011 is kept in the save folder as the service
// signed it, but the command then fails on the R-9015 return that layout
// lacks, having cleared the list. The receipt consult by SOAP lists the
// closing's receipt.
TEST_F(ReinfConsultas, SoapClosingAndReceiptConsults) {
  auto c = Abrir("1_05_01");
  ASSERT_TRUE(c);
  const std::string envio = Pedir(*c, "REINF.CriarEnviarReinf(" + kIniReinf + "r2099-fechamento.ini)");
  ASSERT_EQ(envio.rfind("OK: ", 0), 0u) << envio;
  const auto lotes = Pedidos("recepcaolotereinf.svc");
  ASSERT_EQ(lotes.size(), 1u);
  const std::string fechamento = XPath(lotes[0].value("resposta", ""), Local("nrProtEntr"));
  ASSERT_EQ(fechamento.size(), 49u) << lotes[0].value("resposta", "");
  const std::string recibo2099 = XPath(lotes[0].value("resposta", ""), Local("nrRecArqBase"));
  ASSERT_FALSE(recibo2099.empty());

  ASSERT_EQ(Pedir(*c, "REINF.CriarEventoReinf(" + kIniReinf + "r1000-inclusao.ini)").rfind("OK: ", 0), 0u);
  EXPECT_EQ(Pedir(*c, "REINF.ConsultarReinf(" + fechamento + ")"), Erro(kSemR9015));
  EXPECT_EQ(Pedir(*c, "REINF.EnviarReinf"), Erro("Erro: Nenhum evento na lista"));

  const auto consultas = Pedidos("consultasreinf.svc");
  ASSERT_EQ(consultas.size(), 1u);
  const auto& p = consultas[0];
  EXPECT_EQ(p.value("operacao", ""), "ConsultaResultadoFechamento2099");
  EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
  EXPECT_TRUE(p.value("certificadoCliente", false));
  EXPECT_EQ(p["parametros"],
            nlohmann::json({{"tpInsc", "1"}, {"nrInsc", "06157250"}, {"numeroProtocoloFechamento", fechamento}}));
  const std::string resposta = p.value("resposta", "");
  const std::string id = XPath(resposta, Local("evtTotalContrib") + "/@id");
  ASSERT_FALSE(id.empty()) << resposta;
  EXPECT_EQ(XPath(resposta, Local("cdRetorno")), "0") << resposta;

  const std::string r5011 = Home() + "salvos/" + id + "-R5011.xml";
  ASSERT_TRUE(std::filesystem::is_regular_file(r5011)) << r5011;
  const std::string salvo = LerArquivo(r5011);
  for (const char* campo : {"nrRecArqBase", "cdRetorno", "nrProtEntr", "perApur", "vlrTotalBaseRet", "VlrCRTom"})
    EXPECT_EQ(XPath(salvo, Local(campo)), XPath(resposta, Local(campo))) << campo;
  EXPECT_EQ(XPath(salvo, Local("nrRecArqBase")), recibo2099);
  EXPECT_EQ(Rodar("xmlsec1 --verify --id-attr:id '" + XPath(resposta, "namespace-uri(" + Local("evtTotalContrib") + ")") +
                  ":evtTotalContrib' --trusted-pem '" + servidor.ArquivoAC() + "' '" + r5011 + "'"),
            0)
      << salvo;

  const std::string recibo = Pedir(*c, std::string("REINF.ConsultarReciboReinf(2024-05,2099,,") + kContribuinte + ")");
  ASSERT_EQ(recibo.rfind("OK: [ideStatus]\r\n", 0), 0u) << recibo;
  const auto pedidos = Pedidos("consultasreinf.svc");
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[1].value("operacao", ""), "ConsultaReciboEvento2099");
  EXPECT_TRUE(pedidos[1].value("valido", false)) << pedidos[1].value("erro", "");
  // Every field of the answer is compared in each format below; here the
  // closing sent above is among the receipts.
  EXPECT_NE(recibo.find(Campo("NrRecibo", recibo2099)), std::string::npos) << recibo;
  EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
}

// The stand-in's faults in the consults. By SOAP an HTTP status outside
// 200 to 202 fails with the transport's text alone (the consults carry no
// service text of their own). By REST an answer of any status is read when
// it is the service's message: the header records show what came, no
// event section. An empty body, or one that is not XML, is no answer:
// ERRO naming it. Either way the list is cleared and the monitor keeps
// serving.
TEST_F(ReinfConsultas, ConsultFaultsAnswerWhatThePartSaysAndTheMonitorKeepsServing) {
  struct Caso {
    const char* versao;
    const char* servico;
    const char* modo;
    bool recibo;          // the receipt consult, else the batch consult
    const char* inicio;   // the answer's start; %u the consult's address
    const char* ausente;  // a section the answer must not hold
  } casos[] = {
      {"1_05_01", "consultasreinf.svc", "http500", false, "ERRO: Erro Interno: 0\r\nErro HTTP: 500\r\nURL: %u", ""},
      {"1_05_01", "consultasreinf.svc", "http422", false, "ERRO: Erro Interno: 0\r\nErro HTTP: 422\r\nURL: %u", ""},
      {"1_05_01", "consultasreinf.svc", "vazio", false, "ERRO: Erro ao obter resposta do webservice.\x03", ""},
      {"1_05_01", "consultasreinf.svc", "quebrado", false,
       "ERRO: Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 200): <?xml", ""},
      {"1_05_01", "consultasreinf.svc", "http500", true, "ERRO: Erro Interno: 0\r\nErro HTTP: 500\r\nURL: %u", ""},
      {"1_05_01", "consultasreinf.svc", "http422", true, "ERRO: Erro Interno: 0\r\nErro HTTP: 422\r\nURL: %u", ""},
      {"1_05_01", "consultasreinf.svc", "vazio", true, "ERRO: Erro ao obter resposta do webservice.\x03", ""},
      {"2_01_02", "consulta/lotes", "http500", false,
       "ERRO: Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 500): Erro interno do servidor\x03", ""},
      {"2_01_02", "consulta/lotes", "http422", false,
       "OK: [ideContribuinte]\r\nCodigo=99\r\nMensagem=Consulta recusada.\r\n", "[evtTotal]"},
      {"2_01_02", "consulta/lotes", "vazio", false, "ERRO: Erro ao obter resposta do webservice.\x03", ""},
      {"2_01_02", "consulta/lotes", "quebrado", false,
       "ERRO: Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 200): <?xml", ""},
      {"2_01_02", "consulta/lotes", "naoXml", false,
       "ERRO: Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 200): servico", ""},
      {"2_01_02", "consulta/lotes", "html503", false,
       "ERRO: Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 200): <!DOCTYPE HTML", ""},
      {"2_01_02", "consulta/lotes", "outroElemento", false,
       "ERRO: Erro ao obter resposta do webservice.\r\nA resposta não traz o elemento retornoLoteEventosAssincrono "
       "(HTTP 200): <?xml",
       ""},
      // Not followed: no answer, the status named.
      {"2_01_02", "consulta/lotes", "redirecionar", false,
       "ERRO: Erro ao obter resposta do webservice.\r\nResposta vazia (HTTP 302).\x03", ""},
      {"2_01_02", "consulta/reciboevento", "http500", true,
       "ERRO: Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 500): Erro interno do servidor\x03", ""},
      // The stand-in's 422 carries the receipts of the batch sent first.
      {"2_01_02", "consulta/reciboevento", "http422", true,
       "OK: [ideStatus]\r\nCodigo=\r\nMensagem=\r\ncdRetorno=1\r\ndescRetorno=Um ou mais eventos encontrados.\r\n"
       "[ideEventoRecibo001]\r\n",
       ""},
      {"2_01_02", "consulta/reciboevento", "vazio", true, "ERRO: Erro ao obter resposta do webservice.\x03", ""},
      {"2_01_02", "consulta/reciboevento", "naoXml", true,
       "ERRO: Erro ao obter resposta do webservice.\r\nA resposta não é XML (HTTP 200): servico", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.modo) + " " + caso.servico + (caso.recibo ? " recibo" : " lote"));
    servidor.Reiniciar();
    auto c = Abrir(caso.versao);
    ASSERT_TRUE(c);
    // A batch the stand-in knows, so that the fault is what the consult meets.
    const std::string protocolo = std::string(caso.versao) == "2_01_02" ? EnviarLote(*c, {"r1000-inclusao.ini"})
                                                                        : "1.8.202405.0000000000000001";
    ASSERT_FALSE(protocolo.empty());
    ASSERT_EQ(Pedir(*c, "REINF.CriarEventoReinf(" + kIniReinf + "r1000-inclusao.ini)").rfind("OK: ", 0), 0u);
    servidor.DefinirFalhas({{caso.servico, {{"modo", caso.modo}}}});
    const std::string r =
        Pedir(*c, caso.recibo ? std::string("REINF.ConsultarReciboReinf(2024-05,1000,,") + kContribuinte + ")"
                              : "REINF.ConsultarReinf(" + protocolo + ")");
    const auto pedidos = Pedidos(caso.servico);
    ASSERT_EQ(pedidos.size(), 1u);
    const std::string endereco =
        "https://127.0.0.1:" + std::to_string(servidor.Porta()) + pedidos[0].value("caminho", "");
    const std::string inicio = Trocar(caso.inicio, "%u", endereco);
    EXPECT_EQ(r.substr(0, inicio.size()), inicio) << r;
    if (*caso.ausente) {
      EXPECT_EQ(r.find(caso.ausente), std::string::npos) << r;
    }
    EXPECT_EQ(Pedir(*c, "REINF.EnviarReinf"), Erro("Erro: Nenhum evento na lista"));
    EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
    c->Comando("VOZU.EncerrarMonitor");
    ASSERT_EQ(Programa().Aguardar(), std::optional<int>(0));
  }
}

// A batch the stand-in holds in processing for two consults: those answer
// its in-processing status and no event; the third consult lists the
// event's return.
TEST_F(ReinfConsultas, BatchInProcessingAnswersItsStatusUntilProcessed) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::string protocolo = EnviarLote(*c, {"r1000-inclusao.ini"});
  ASSERT_FALSE(protocolo.empty());
  servidor.DefinirFalhas({{"consulta/lotes", {{"pendentes", 2}}}});
  for (int tentativa = 1; tentativa <= 3; ++tentativa) {
    SCOPED_TRACE(tentativa);
    const std::string r = Pedir(*c, "REINF.ConsultarReinf(" + protocolo + ")");
    const auto consultas = Pedidos("consulta/lotes");
    ASSERT_EQ(consultas.size(), static_cast<size_t>(tentativa));
    const std::string resposta = consultas.back().value("resposta", "");
    const std::string codigo = XPath(resposta, Local("cdResposta"));
    EXPECT_EQ(codigo, tentativa < 3 ? "1" : "2") << resposta;
    EXPECT_EQ(r.rfind("OK: [ideContribuinte]\r\nCodigo=" + codigo + "\r\nMensagem=" +
                          XPath(resposta, Local("descResposta")) + "\r\n",
                      0),
              0u)
        << r;
    EXPECT_NE(Secao(r, "dadosRecepcaoLote").find(Campo("protocoloEnvio", protocolo)), std::string::npos) << r;
    const std::string id = XPath(resposta, Local("evtTotal") + "/@id");
    if (tentativa < 3) {
      EXPECT_TRUE(id.empty()) << resposta;
      EXPECT_EQ(r.find("[evtTotal]"), std::string::npos) << r;
    } else {
      ASSERT_FALSE(id.empty()) << resposta;
      EXPECT_NE(r.find("[evtTotal]\r\nCodigo=\r\nId=" + id + "\r\n"), std::string::npos) << r;
    }
  }
}

// An INI the builder finds no event in, given to either building command:
// the open error with its path, no file in the save folder, nothing sent,
// and the events loaded before go alone in the next sending.
TEST_F(ReinfConsultas, BrokenIniLeavesTheListAsItWas) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  ASSERT_EQ(Pedir(*c, "REINF.CriarEventoReinf(" + kIniReinf + "r1000-inclusao.ini)").rfind("OK: ", 0), 0u);
  const std::string salvos = Home() + "salvos";
  const auto antes = Salvos(salvos);
  const std::string r2099 = LerArquivo(kIniReinf + "r2099-fechamento.ini");
  const std::pair<const char*, std::string> quebrados[] = {
      // The event's section header never closed.
      {"sem-colchete.ini", Trocar(r2099, "[evtFechaEvPer]", "[evtFechaEvPer")},
      // Keys before any section.
      {"sem-secao.ini", "perApur=2024-05\r\ntpInsc=1\r\nnrInsc=06157250000116\r\n"},
      // No line an INI reader takes.
      {"texto.ini", "isto não é um arquivo INI\r\n<Reinf><evtFechaEvPer/></Reinf>\r\n"},
      {"binario.ini", std::string("\x00\x01\xff\xfe[\x00]=\x02", 9)},
      {"vazio.ini", ""},
  };
  for (const auto& [nome, texto] : quebrados) {
    const std::string ini = Home() + nome;
    GravarArquivo(ini, texto);
    for (const char* comando : {"CriarEventoReinf", "CriarEnviarReinf"}) {
      EXPECT_EQ(Pedir(*c, std::string("REINF.") + comando + "(" + ini + ")"),
                Erro("Erro ao abrir o arquivo do Reinf: " + ini))
          << comando << " " << nome;
      EXPECT_EQ(Salvos(salvos), antes) << comando << " " << nome;
    }
  }
  EXPECT_TRUE(servidor.Pedidos().empty());
  ASSERT_EQ(Pedir(*c, "REINF.EnviarReinf").rfind("OK: [retornoLoteEventos]", 0), 0u);
  const auto lotes = Pedidos("recepcao/lotes");
  ASSERT_EQ(lotes.size(), 1u);
  EXPECT_TRUE(lotes[0].value("valido", false)) << lotes[0].value("erro", "");
  EXPECT_EQ(lotes[0]["tiposEvento"], nlohmann::json::array({"R-1000"}));
}

using Registro = std::pair<std::string, std::map<std::string, std::string>>;

// The records of an answer in order, each its name and the fields asked
// for, read by a reader of each form: the INI lines, xmllint on each XML
// fragment, the JSON parser on each object.
std::vector<Registro> Registros(const std::string& resposta, const std::string& tipo,
                                const std::vector<std::string>& chaves) {
  std::string texto = resposta.substr(4);
  if (!texto.empty() && texto.back() == '\x03') texto.pop_back();
  std::vector<Registro> r;
  if (tipo == "0") {
    for (const std::string& linha : Linhas("OK: " + texto)) {
      if (linha.size() > 2 && linha.front() == '[' && linha.back() == ']') {
        r.push_back({linha.substr(1, linha.size() - 2), {}});
      } else if (const size_t igual = linha.find('='); !r.empty() && igual != std::string::npos) {
        const std::string chave = linha.substr(0, igual);
        if (std::find(chaves.begin(), chaves.end(), chave) != chaves.end())
          r.back().second[chave] = linha.substr(igual + 1);
      }
    }
  } else if (tipo == "1") {
    const std::string declaracao = "<?xml";
    for (size_t i = texto.find(declaracao); i != std::string::npos;) {
      const size_t proximo = texto.find(declaracao, i + 1);
      const std::string fragmento = texto.substr(i, proximo == std::string::npos ? std::string::npos : proximo - i);
      Registro registro{XPath(fragmento, "name(/*)"), {}};
      for (const std::string& chave : chaves)
        if (XPath(fragmento, "count(/*/" + chave + ")") == "1") registro.second[chave] = XPath(fragmento, "/*/" + chave);
      r.push_back(registro);
      i = proximo;
    }
  } else {
    std::istringstream entrada(texto);
    for (entrada >> std::ws; entrada.peek() != std::char_traits<char>::eof(); entrada >> std::ws) {
      nlohmann::json objeto;
      entrada >> objeto;
      for (const auto& [nome, campos] : objeto.items()) {
        Registro registro{nome, {}};
        for (const std::string& chave : chaves)
          if (campos.contains(chave))
            registro.second[chave] = campos[chave].is_string() ? campos[chave].get<std::string>() : campos[chave].dump();
        r.push_back(registro);
      }
    }
  }
  return r;
}

// The receipt consult's answer in each format, by REST and by SOAP: its
// records in order, the status and each receipt of the stand-in's recorded
// answer.
TEST_F(ReinfConsultas, ReceiptAnswerTakesTheMonitorsAnswerFormat) {
  struct Forma {
    const char* versao;
    const char* servico;
  } formas[] = {{"2_01_02", "consulta/reciboevento"}, {"1_05_01", "consultasreinf.svc"}};
  const std::pair<const char*, const char*> tipos[] = {
      {"0", "OK: [ideStatus]\r\n"},
      {"1", "OK: <?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ideStatus>"},
      {"2", "OK: { \"ideStatus\" : {"},
  };
  const std::vector<std::string> chaves = {"Codigo", "Mensagem", "cdRetorno", "descRetorno", "Id", "InicioValidade",
                                           "DataHoraReceb", "NrRecibo", "SituacaoEvento", "AplicacaoRecepcao"};
  for (const Forma& forma : formas) {
    for (const auto& [tipo, inicio] : tipos) {
      SCOPED_TRACE(std::string(forma.versao) + " " + tipo);
      servidor.Reiniciar();
      auto c = Abrir(forma.versao, std::string("TipoResposta=") + tipo + "\r\n");
      ASSERT_TRUE(c);
      // Two R-2099 of the contributor, each its own Id by its sequence.
      GravarArquivo(Home() + "r2099-b.ini",
                    Trocar(LerArquivo(kIniReinf + "r2099-fechamento.ini"), "Sequencial=4", "Sequencial=5"));
      for (const std::string& ini : {kIniReinf + "r2099-fechamento.ini", Home() + "r2099-b.ini"})
        ASSERT_EQ(Pedir(*c, "REINF.CriarEventoReinf(" + ini + ")").rfind("OK: ", 0), 0u) << ini;
      const std::string envio = Pedir(*c, "REINF.EnviarReinf");
      ASSERT_EQ(envio.rfind("OK: ", 0), 0u) << envio;

      const std::string r = Pedir(*c, std::string("REINF.ConsultarReciboReinf(2024-05,2099,,") + kContribuinte + ")");
      ASSERT_EQ(r.rfind(inicio, 0), 0u) << r;
      const auto pedidos = Pedidos(forma.servico);
      ASSERT_EQ(pedidos.size(), 1u);
      const std::string resposta = pedidos[0].value("resposta", "");
      // The stand-in keeps the receipts of the earlier rounds too.
      const auto recibos = Recibos(resposta);
      ASSERT_GE(recibos.size(), 2u) << resposta;

      std::vector<Registro> esperados = {
          {"ideStatus",
           {{"Codigo", ""},
            {"Mensagem", ""},
            {"cdRetorno", XPath(resposta, Local("cdRetorno"))},
            {"descRetorno", XPath(resposta, Local("descRetorno"))}}}};
      for (size_t i = 0; i < recibos.size(); ++i) {
        Registro registro{"ideEventoRecibo" + Zeros3(i + 1), {{"Codigo", ""}, {"Mensagem", ""}}};
        registro.second.insert(recibos[i].begin(), recibos[i].end());
        esperados.push_back(registro);
      }
      EXPECT_EQ(Registros(r, tipo, chaves), esperados) << r;
      c->Comando("VOZU.EncerrarMonitor");
      ASSERT_EQ(Programa().Aguardar(), std::optional<int>(0));
    }
  }
}

}  // namespace
}  // namespace vero::monitor::caixapreta
