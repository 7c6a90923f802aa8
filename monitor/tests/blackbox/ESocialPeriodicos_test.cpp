// Periodic and labour-process events over TCP on the real program against
// the authority's stand-in: remuneration, payments, closing and a labour
// process built from INI files and sent, judged by xmllint and xmlsec1;
// the batch query replaying real answers with their totalizers, checked
// against xmllint's own reading of the replayed file; an amount that is
// not a number answering "ERRO: " while the monitor keeps serving.

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ESocialCaixaPreta.h"

namespace vero::monitor::caixapreta {
namespace {

// What xmllint reads at an XPath of a file, the final line break taken off.
std::string XPath(const std::string& arquivo, const std::string& expressao) {
  const std::string comando = "xmllint --nonet --xpath \"" + expressao + "\" '" + arquivo + "' 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> saida(popen(comando.c_str(), "r"), pclose);
  std::string r;
  if (!saida) return "<xmllint não rodou>";
  std::array<char, 4096> bloco;
  for (size_t n; (n = fread(bloco.data(), 1, bloco.size(), saida.get())) > 0;) r.append(bloco.data(), n);
  while (!r.empty() && (r.back() == '\n' || r.back() == '\r')) r.pop_back();
  return r;
}

struct Secao {
  std::string nome;
  std::string corpo;  // its lines, each ended by a line break
};

std::vector<Secao> Secoes(const std::string& resposta) {
  std::vector<Secao> r;
  for (const std::string& linha : Linhas(resposta)) {
    if (linha.size() > 2 && linha.front() == '[' && linha.back() == ']')
      r.push_back({linha.substr(1, linha.size() - 2), ""});
    else if (!r.empty() && !linha.empty())
      r.back().corpo += linha + "\r\n";
  }
  return r;
}

std::string Fixture(const char* nome) { return std::string(VERO_TESTDATA_DIR) + "/esocial-caixapreta/" + nome; }

struct Evento {
  const char* ini;
  const char* codigo;
  const char* elemento;
  const char* id;
  const char* noXml;  // a value of the INI as the event writes it
};

const Evento kEventos[] = {
    {"s1200.ini", "S-1200", "evtRemun", "ID1061572500000002026123010000000201", "<vrRubr>1500.25</vrRubr>"},
    {"s1210.ini", "S-1210", "evtPgtos", "ID1061572500000002026123010000000202", "<vrLiq>1320.75</vrLiq>"},
    {"s1299.ini", "S-1299", "evtFechaEvPer", "ID1061572500000002026123010000000203",
     "<perApur>2026-11</perApur>"},
    {"s2500.ini", "S-2500", "evtProcTrab", "ID1061572500000002026123010000000204", "<vrSalFx>3500.25</vrSalFx>"},
};

class ESocialPeriodicos : public ESocialS13 {};

// Each INI builds its event and sends it at once: the file, the added line
// and the sending record on their own lines; the stand-in found the batch
// valid and the event signed and inside its layout; nothing stays loaded.
TEST_F(ESocialPeriodicos, BuildAndSendEachEvent) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  for (const Evento& e : kEventos) {
    SCOPED_TRACE(e.codigo);
    CriarEnviar(*c, Ini(LerArquivo(Fixture(e.ini)), e.ini), e.codigo, e.elemento, e.id,
                {std::string("xmlns=\"http://www.esocial.gov.br/schema/evt/") + e.elemento + "/v_S_01_03_00\"",
                 e.noXml});
  }
}

// Built one by one, the four events of three containers go out in one
// batch of the group asked for.
TEST_F(ESocialPeriodicos, BuiltEventsGoOutInOneBatch) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  std::vector<std::string> ids;
  // The labour process first: each build saves every loaded event again and
  // answers the last file saved, the periodic ones coming last.
  for (const Evento& e : {kEventos[3], kEventos[0], kEventos[1], kEventos[2]}) {
    const std::string r = Pedir(*c, "ESOCIAL.CriarEventoeSocial(" + Ini(LerArquivo(Fixture(e.ini)), e.ini) + ")");
    EXPECT_EQ(Linhas(r).back(), std::string("Evento Adicionado: ") + e.codigo) << r;
    ids.push_back(e.id);
  }
  std::sort(ids.begin(), ids.end());
  EXPECT_TRUE(Pedidos("wsenviarloteeventos.svc").empty());
  const std::string r = Pedir(*c, "ESOCIAL.EnviareSocial(2)");
  EXPECT_EQ(r.rfind("OK: [Envio]\r\nCodigo=201\r\n", 0), 0u) << r;
  const auto pedidos = Pedidos("wsenviarloteeventos.svc");
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& p = pedidos[0];
  EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
  auto enviados = p["eventos"].get<std::vector<std::string>>();
  std::sort(enviados.begin(), enviados.end());
  EXPECT_EQ(enviados, ids);
  EXPECT_EQ(p["assinaturas"], nlohmann::json::array({true, true, true, true})) << p.value("erro", "");
  EXPECT_EQ(p["esquemasEventos"], nlohmann::json::array({true, true, true, true})) << p["errosEventos"];
  EXPECT_NE(p.value("xml", "").find("grupo=\"2\""), std::string::npos);
  EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial"), Erro("Erro: Nenhum evento na lista"));
}

const std::string kRespostasReais = std::string(VERO_TESTDATA_DIR) +
                                   "/xsd-esocial/tst-labs+esocial/src/esocial-jt-service/src/test/resources/"
                                   "xml-esocial-gov/retorno-processamento/";

// Compares a batch query's INI answer with the answer file it came from:
// one "Consulta" section per returned event with its receipt, and after it
// one "Tot" section per totalizer. S-5001, S-5002, S-5011 and S-5012 give
// the event's Id and the base receipt of its identification group; any
// other kind gives its type alone. Item numbers restart in each event and
// the INI holds one section per name, so a later event's "Tot1" rewrites
// the earlier one where that stands. Answers the number of totalizers read.
int CompararTotais(const std::string& r, const std::string& arquivo) {
  const std::string evento = "//*[local-name()='retornoEventos']/*[local-name()='evento']";
  std::vector<Secao> esperadas, lidas;
  for (const Secao& s : Secoes(r))
    if (s.nome.rfind("Consulta", 0) == 0 || s.nome.rfind("Tot", 0) == 0) lidas.push_back(s);
  const int n = std::stoi(XPath(arquivo, "count(" + evento + ")"));
  EXPECT_GT(n, 0);
  int totais = 0;
  for (int i = 1; i <= n; ++i) {
    const std::string este = evento + "[" + std::to_string(i) + "]";
    const std::string recibo = XPath(arquivo, "string(" + este +
                                                  "/*[local-name()='retornoEvento']//*[local-name()='recibo']/"
                                                  "*[local-name()='nrRecibo'])");
    EXPECT_FALSE(recibo.empty());
    esperadas.push_back({"Consulta" + std::to_string(i), "nrRecibo=" + recibo + "\r\n"});
    const int t = std::stoi(XPath(arquivo, "count(" + este + "/*[local-name()='tot'])"));
    for (int m = 1; m <= t; ++m) {
      const std::string tot = este + "/*[local-name()='tot'][" + std::to_string(m) + "]";
      const std::string tipo = XPath(arquivo, "string(" + tot + "/@tipo)");
      const bool comRecibo = tipo == "S5001" || tipo == "S5002" || tipo == "S5011" || tipo == "S5012";
      const std::string id = XPath(arquivo, "string(" + tot + "/*/*[@Id]/@Id)");
      const std::string base =
          XPath(arquivo, "string(" + tot + "/*/*/*[local-name()='ideEvento']/*[local-name()='nrRecArqBase'])");
      EXPECT_FALSE(tipo.empty());
      EXPECT_FALSE(id.empty()) << tipo;
      Secao s{"Tot" + std::to_string(m), "ID=" + (comRecibo ? id : "") + "\r\nNrRecArqBase=" +
                                             (comRecibo ? base : "") + "\r\nTipo=" + tipo + "\r\n"};
      auto antes = std::find_if(esperadas.begin(), esperadas.end(), [&](const Secao& e) { return e.nome == s.nome; });
      if (antes == esperadas.end()) esperadas.push_back(s);
      else antes->corpo = s.corpo;
      ++totais;
    }
  }
  if (lidas.size() != esperadas.size()) {
    ADD_FAILURE() << r;
    return 0;
  }
  for (size_t k = 0; k < lidas.size(); ++k) {
    EXPECT_EQ(lidas[k].nome, esperadas[k].nome) << r;
    if (lidas[k].nome.rfind("Tot", 0) == 0)
      EXPECT_EQ(lidas[k].corpo, esperadas[k].corpo) << lidas[k].nome;
    else
      EXPECT_NE(lidas[k].corpo.find("\r\n" + esperadas[k].corpo), std::string::npos) << lidas[k].corpo;
  }
  return totais;
}

// The batch query of real processed batches, every value compared with
// what xmllint reads in the file the stand-in replayed.
TEST_F(ESocialPeriodicos, BatchQueryRendersTheTotalizersOfRealAnswers) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const struct {
    const char* protocolo;
    const char* arquivo;
    int totais;
  } casos[] = {
      {"1.2.201810.0000000000023823303", "s5001-2servidores.xml", 2},
      {"1.2.201810.0000000000028573314", "s5002-1servidor.xml", 1},
      {"1.2.201810.0000000000028976069", "s5011-e-s5012.xml", 2},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.arquivo);
    const std::string r = Pedir(*c, std::string("ESOCIAL.ConsultareSocial(") + k.protocolo + ")");
    ASSERT_EQ(r.rfind("OK: [Envio]\r\nCodigo=201\r\n", 0), 0u) << r;
    ASSERT_EQ(Pedidos("wsconsultarloteeventos.svc").back().value("arquivo", ""), k.arquivo);
    EXPECT_EQ(CompararTotais(r, kRespostasReais + k.arquivo), k.totais);
  }
}

// In the XML form each event keeps its own totalizer, which the INI form's
// one section per name cannot show for two events.
TEST_F(ESocialPeriodicos, XmlAnswerKeepsEachEventsTotalizer) {
  Programa().Ambiente("VERO_TESTE_ESPERA_ESOCIAL_MS", "1");
  auto c = Iniciar(std::string("IdEmpregador=") + kEmpregador + "\r\nIdTransmissor=" + kEmpregador + "\r\n",
                   "TipoResposta=1\r\n");
  ASSERT_TRUE(c);
  ASSERT_TRUE(Certificado(*c));
  const std::string arquivo = kRespostasReais + "s5001-2servidores.xml";
  const std::string r = Pedir(*c, "ESOCIAL.ConsultareSocial(1.2.201810.0000000000023823303)");
  ASSERT_EQ(r.rfind("OK: <?xml", 0), 0u) << r;
  ASSERT_EQ(r.back(), '\x03');
  const std::string lido = Home() + "resposta.xml";
  GravarArquivo(lido, r.substr(4, r.size() - 5));
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    const std::string este = "//*[local-name()='retornoEventos']/*[local-name()='evento'][" + std::to_string(i) + "]";
    const std::string tot = este + "/*[local-name()='tot']/*/*";
    const std::string recibo = XPath(arquivo, "string(" + este + "/*[local-name()='retornoEvento']//*[local-name()="
                                              "'recibo']/*[local-name()='nrRecibo'])");
    const std::string id = XPath(arquivo, "string(" + tot + "/@Id)");
    const std::string base =
        XPath(arquivo, "string(" + tot + "/*[local-name()='ideEvento']/*[local-name()='nrRecArqBase'])");
    ASSERT_FALSE(recibo.empty());
    ASSERT_FALSE(id.empty());
    const std::string consulta = "/Envio/Itens/Consulta" + std::to_string(i);
    EXPECT_EQ(XPath(lido, "string(" + consulta + "/nrRecibo)"), recibo);
    EXPECT_EQ(XPath(lido, "count(" + consulta + "//Tot1)"), "1");
    EXPECT_EQ(XPath(lido, "string(" + consulta + "//Tot1/ID)"), id);
    EXPECT_EQ(XPath(lido, "string(" + consulta + "//Tot1/NrRecArqBase)"), base);
    EXPECT_EQ(XPath(lido, "string(" + consulta + "//Tot1/Tipo)"), "S5001");
  }
}

// Totalizers of the other kinds (here S-5003, which carries an Id and a
// base receipt, and S-5013) give their type alone.
TEST_F(ESocialPeriodicos, OtherTotalizerKindsGiveTheirTypeAlone) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::string arquivo = Fixture("consulta-s5003-s5013.xml");
  servidor.DefinirFalhas({{"wsconsultarloteeventos.svc", {{"arquivo", arquivo}}}});
  const std::string r = Pedir(*c, "ESOCIAL.ConsultareSocial(1.2.201810.0000000000028573314)");
  ASSERT_EQ(r.rfind("OK: [Envio]\r\nCodigo=201\r\n", 0), 0u) << r;
  ASSERT_EQ(Pedidos("wsconsultarloteeventos.svc").back().value("arquivo", ""), "consulta-s5003-s5013.xml");
  EXPECT_EQ(CompararTotais(r, arquivo), 2);
  EXPECT_NE(r.find("[Tot1]\r\nID=\r\nNrRecArqBase=\r\nTipo=S5003\r\n"), std::string::npos) << r;
  EXPECT_NE(r.find("[Tot2]\r\nID=\r\nNrRecArqBase=\r\nTipo=S5013\r\n"), std::string::npos) << r;
}

// S-5011 and S-5012 keep their base receipt inside their information group,
// not in the identification group the section takes it from: the answer
// leaves it empty although the replayed file holds one.
TEST_F(ESocialPeriodicos, EmployerTotalizersShowNoBaseReceipt) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::string arquivo = kRespostasReais + "s5011-e-s5012.xml";
  const std::string r = Pedir(*c, "ESOCIAL.ConsultareSocial(1.2.201810.0000000000028976069)");
  for (const auto& [tipo, grupo] : {std::pair{"S5012", "infoIRRF"}, std::pair{"S5011", "infoCS"}}) {
    SCOPED_TRACE(tipo);
    const std::string tot = std::string("//*[local-name()='tot'][@tipo='") + tipo + "']";
    const std::string base =
        XPath(arquivo, "string(" + tot + "//*[local-name()='" + grupo + "']/*[local-name()='nrRecArqBase'])");
    EXPECT_FALSE(base.empty());
    const std::string id = XPath(arquivo, "string(" + tot + "/*/*[@Id]/@Id)");
    EXPECT_NE(r.find("\r\nID=" + id + "\r\nNrRecArqBase=\r\nTipo=" + tipo + "\r\n"), std::string::npos) << r;
    EXPECT_EQ(r.find("NrRecArqBase=" + base), std::string::npos) << r;
  }
}

// A labour process whose salary line lacks its amount, or holds no number,
// fails the whole command with the conversion's text: nothing is kept or
// sent and the monitor keeps serving; the file put right goes out.
TEST_F(ESocialPeriodicos, SalaryWithoutAmountAnswersTheConversionText) {
  auto c = Abrir();
  ASSERT_TRUE(c);
  const std::string bom = LerArquivo(Fixture("s2500.ini"));
  const std::pair<const char*, const char*> casos[] = {
      {"", "\"\" is an invalid float"},
      {"vrSalFx=dez\n", "\"dez\" is an invalid float"},
  };
  for (const auto& [linha, texto] : casos) {
    SCOPED_TRACE(linha);
    const std::string ini = Trocar(bom, "vrSalFx=3500,25\n", linha);
    ASSERT_NE(ini, bom);
    for (const char* comando : {"ESOCIAL.CriarEnviareSocial(", "ESOCIAL.CriarEventoeSocial("}) {
      SCOPED_TRACE(comando);
      EXPECT_EQ(Pedir(*c, comando + Ini(ini, "sem-salario.ini") + ")"), Erro(texto));
      EXPECT_EQ(Pedir(*c, "VOZU.Ativo"), Ok("ATIVO"));
      EXPECT_EQ(Pedir(*c, "ESOCIAL.EnviareSocial"), Erro("Erro: Nenhum evento na lista"));
    }
  }
  EXPECT_TRUE(Pedidos("wsenviarloteeventos.svc").empty());
  const std::string r = Pedir(*c, "ESOCIAL.CriarEnviareSocial(" + Ini(bom, "processo.ini") + ")");
  EXPECT_NE(r.find("\r\nEvento Adicionado: S-2500\r\n[Envio]\r\nCodigo=201\r\n"), std::string::npos) << r;
  const auto pedidos = Pedidos("wsenviarloteeventos.svc");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["eventos"], nlohmann::json::array({"ID1061572500000002026123010000000204"}));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
