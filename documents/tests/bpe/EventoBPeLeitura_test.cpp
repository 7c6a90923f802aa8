// The event loaders: a batch INI read key by key into the events and the
// request written from them judged by xmllint; where a batch ends; the
// defaults and the failures; event texts and files (requests, processed
// events, broken text) appended one item each.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/bpe/EventoBPe.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "documents/tests/core_dfe/FusoDoEstado.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

using E = TVozuTipoEvento;

const std::string kChave = "35250311222333000181630010000001231123456785";
const std::string kChaveMG = "31250311222333000181630010000001231123456780";

using vero::documents::testes::FusoDoEstado;

class CarregarEventoBPe : public ::testing::Test {
  FusoDoEstado fuso_;
};

std::string PastaEsquemas() {
  return std::string(VERO_TESTDATA_DIR) + "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b/";
}

void ConfereEsquema(const std::string& xml, const std::string& esquema) {
  vero::testsupport::TToolSandbox pasta("bpe-evento-ini");
  pasta.Write("evento.xml", xml);
  const auto r = pasta.Run("xmllint --noout --schema '" + PastaEsquemas() + esquema + "' evento.xml");
  EXPECT_EQ(r.exitCode, 0) << esquema << "\n" << pasta.Read("tool-err.txt") << xml;
}

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(sem erro)";
}

// The written request of the list's first event, with a signature so that
// the frame's schema accepts it.
std::string Requisicao(TEventoBPe& e) {
  e.Versao = "1.00";
  TSignature& s = e.Evento.Items(0)->signature;
  s.URI = "#ID1101113525031122233300018163001000000123112345678501";
  s.DigestValue = "q0SFbYy6H5kRTNJLhk2mWRtl0Ys=";
  s.SignatureValue = "AAECAwQFBgcICQ==";
  s.X509Certificate = "MIIBszCCAR2gAwIBAgIBADANBgkqhkiG9w0BAQUFADAA";
  e.GerarXml();
  return e.Xml;
}

const char* kIniCancelamento =
    "[EVENTO]\nidLote=41\n"
    "[EVENTO001]\nchBPe=35250311222333000181630010000001231123456785\ncOrgao=35\nCNPJ=11222333000181\n"
    "dhEvento=10/03/2025 14:05:00\ntpEvento=110111\nnSeqEvento=1\nxJust=Passageiro desistiu da viagem\n"
    "nProt=135250000012345\n";

TEST_F(CarregarEventoBPe, IniDeCancelamentoChegaAoPedidoValido) {
  TEventoBPe e;
  ASSERT_TRUE(e.LerTextoIni(kIniCancelamento));
  EXPECT_EQ(e.idLote, 41);
  ASSERT_EQ(e.Evento.Count(), 1);
  const TInfEvento& ev = e.Evento.Items(0)->InfEvento;
  EXPECT_EQ(ev.chBPe, kChave);
  EXPECT_EQ(ev.cOrgao, 35);
  EXPECT_EQ(ev.CNPJ, "11222333000181");
  EXPECT_DOUBLE_EQ(ev.dhEvento, vero::rtl::EncodeDateTime(2025, 3, 10, 14, 5, 0, 0));
  EXPECT_EQ(ev.tpEvento, E::teCancelamento);
  EXPECT_EQ(ev.nSeqEvento, 1);
  EXPECT_EQ(ev.detEvento.xJust, "Passageiro desistiu da viagem");
  EXPECT_EQ(ev.detEvento.nProt, "135250000012345");
  // No key for the environment: production until the sender sets it.
  EXPECT_EQ(ev.tpAmb, TVozuTipoAmbiente::taProducao);
  EXPECT_EQ(ev.detEvento.descEvento, "");

  const std::string xml = Requisicao(e);
  EXPECT_EQ(e.ListaDeAlertas().Count(), 0) << e.ListaDeAlertas().Text();
  EXPECT_NE(xml.find("<infEvento Id=\"ID1101113525031122233300018163001000000123112345678501\"><cOrgao>35</cOrgao>"
                     "<tpAmb>1</tpAmb><CNPJ>11222333000181</CNPJ><chBPe>" +
                     kChave +
                     "</chBPe><dhEvento>2025-03-10T14:05:00-03:00</dhEvento><tpEvento>110111</tpEvento>"
                     "<nSeqEvento>1</nSeqEvento><detEvento versaoEvento=\"1.00\"><evCancBPe>"
                     "<descEvento>Cancelamento</descEvento><nProt>135250000012345</nProt>"
                     "<xJust>Passageiro desistiu da viagem</xJust></evCancBPe></detEvento></infEvento>"),
            std::string::npos)
      << xml;
  ConfereEsquema(xml, "eventoBPe_v1.00.xsd");
}

// The kinds whose detail the package has: frame and detail pass xmllint.
TEST_F(CarregarEventoBPe, IniDeCadaTipoComEsquemaPassaOXmllint) {
  const struct {
    const char* chaves;
    E tipo;
    const char* grupo;
    const char* esquema;
  } casos[] = {
      {"tpEvento=110111\nxJust=Passageiro desistiu da viagem\n", E::teCancelamento, "evCancBPe",
       "evCancBPe_v1.00.xsd"},
      {"tpEvento=110115\nxJust=Passageiro nao embarcou no horario\n", E::teNaoEmbarque, "evNaoEmbBPe",
       "evNaoEmbBPe_v1.00.xsd"},
      {"tpEvento=110116\npoltrona=42\n", E::teAlteracaoPoltrona, "evAlteracaoPoltrona",
       "evAlteracaoPoltrona_v1.00.xsd"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.grupo);
    TEventoBPe e;
    ASSERT_TRUE(e.LerTextoIni(std::string("[EVENTO001]\nchBPe=") + kChave +
                              "\nCNPJ=11222333000181\ndhEvento=10/03/2025 14:05:00\nnProt=135250000012345\n" +
                              c.chaves));
    ASSERT_EQ(e.Evento.Count(), 1);
    EXPECT_EQ(e.Evento.Items(0)->InfEvento.tpEvento, c.tipo);
    const std::string xml = Requisicao(e);
    EXPECT_EQ(e.ListaDeAlertas().Count(), 0) << e.ListaDeAlertas().Text();
    ConfereEsquema(xml, "eventoBPe_v1.00.xsd");
    const std::string g = c.grupo;
    const size_t ini = xml.find("<" + g + ">");
    const size_t fim = xml.find("</" + g + ">");
    ASSERT_NE(ini, std::string::npos) << xml;
    ConfereEsquema("<" + g + " xmlns=\"http://www.portalfiscal.inf.br/bpe\">" +
                       xml.substr(ini + g.size() + 2, fim + g.size() + 3 - ini - g.size() - 2),
                   c.esquema);
  }
}

// The package lacks these kinds: every key of the layout read, in a batch.
TEST_F(CarregarEventoBPe, IniComBagagemEPagamento) {
  TEventoBPe e;
  ASSERT_TRUE(e.LerTextoIni(
      "[EVENTO]\nidLote=9000000001\n"
      "[EVENTO001]\nchBPe=" + kChave + "\ntpEvento=110117\nnSeqEvento=2\nnProt=135250000012345\nqBagagem=3\n"
      "vTotBag=45,5\nvTotDFe=50.25\n"
      "[EVENTO002]\nchBPe=" + kChave + "\ntpEvento=110300\nnProt=135250000012345\nnPag=2\nidTransacao=TX-778\n"
      "tpMeioPgto=03\nCNPJReceb=11222333000181\nCNPJBasePSP=60701190\n"
      "[EVENTO003]\nchBPe=" + kChave + "\ntpEvento=110301\nnProtVincPgto=135250000099999\n"));
  EXPECT_EQ(e.idLote, 9000000001LL);
  ASSERT_EQ(e.Evento.Count(), 3);
  const TInfEvento& b = e.Evento.Items(0)->InfEvento;
  EXPECT_EQ(b.tpEvento, E::teExcessoBagagem);
  EXPECT_EQ(b.nSeqEvento, 2);
  EXPECT_EQ(b.detEvento.qBagagem, 3);
  EXPECT_DOUBLE_EQ(b.detEvento.vTotBag.ToDouble(), 45.5);
  EXPECT_DOUBLE_EQ(b.detEvento.vTotDFe.ToDouble(), 50.25);
  const TInfEvento& p = e.Evento.Items(1)->InfEvento;
  EXPECT_EQ(p.tpEvento, E::teVinculoPgto);
  EXPECT_EQ(p.detEvento.pgto.nPag, 2);
  EXPECT_EQ(p.detEvento.pgto.idTransacao, "TX-778");
  EXPECT_EQ(p.detEvento.pgto.tpMeioPgto, "03");
  EXPECT_EQ(p.detEvento.pgto.CNPJReceb, "11222333000181");
  EXPECT_EQ(p.detEvento.pgto.CNPJBasePSP, "60701190");
  const TInfEvento& c = e.Evento.Items(2)->InfEvento;
  EXPECT_EQ(c.tpEvento, E::teCancVinculoPgto);
  EXPECT_EQ(c.detEvento.nProtVincPgto, "135250000099999");
}

TEST_F(CarregarEventoBPe, OndeOLoteTermina) {
  const std::string sec = "\nchBPe=" + kChave + "\ntpEvento=110111\n";
  const struct {
    const char* nome;
    std::string ini;
    int eventos;
  } casos[] = {
      {"falta EVENTO002", "[EVENTO001]" + sec + "[EVENTO003]" + sec, 1},
      {"FIM na primeira", "[EVENTO001]\nchBPe=FIM\n[EVENTO002]" + sec, 0},
      {"chave vazia", "[EVENTO001]" + sec + "[EVENTO002]\nchBPe=\n[EVENTO003]" + sec, 1},
      {"sem chave", "[EVENTO001]\ntpEvento=110111\n[EVENTO002]" + sec, 0},
      {"só o lote", "[EVENTO]\nidLote=5\n", 0},
      {"duas seguidas", "[EVENTO001]" + sec + "[EVENTO002]" + sec, 2},
  };
  for (const auto& c : casos) {
    TEventoBPe e;
    e.Evento.New()->InfEvento.chBPe = "antigo";
    ASSERT_TRUE(e.LerTextoIni(c.ini)) << c.nome;
    EXPECT_EQ(e.Evento.Count(), c.eventos) << c.nome;
    for (int i = 0; i < e.Evento.Count(); ++i) EXPECT_EQ(e.Evento.Items(i)->InfEvento.chBPe, kChave) << c.nome;
  }
}

TEST_F(CarregarEventoBPe, ValoresPadraoETextosQueNaoSaoNumeros) {
  TEventoBPe e;
  e.idLote = 3;
  ASSERT_TRUE(e.LerTextoIni("[EVENTO001]\nchBPe=" + kChave +
                            "\n[EVENTO002]\nchBPe=" + kChave +
                            "\ncOrgao=SP\nnSeqEvento=um\npoltrona=4a\nqBagagem=x\nnPag=?\ntpEvento=110112\n"));
  EXPECT_EQ(e.idLote, 0);
  ASSERT_EQ(e.Evento.Count(), 2);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const TInfEvento& ev = e.Evento.Items(i)->InfEvento;
    EXPECT_EQ(ev.cOrgao, 0);
    EXPECT_EQ(ev.nSeqEvento, 1);
    EXPECT_EQ(ev.tpEvento, E::teNaoMapeado);
    EXPECT_DOUBLE_EQ(ev.dhEvento, 0);
    EXPECT_EQ(ev.CNPJ, "");
    EXPECT_EQ(ev.detEvento.poltrona, 0);
    EXPECT_EQ(ev.detEvento.qBagagem, 0);
    EXPECT_EQ(ev.detEvento.pgto.nPag, 0);
    EXPECT_DOUBLE_EQ(ev.detEvento.vTotBag.ToDouble(), 0);
    EXPECT_DOUBLE_EQ(ev.detEvento.vTotDFe.ToDouble(), 0);
  }
}

TEST_F(CarregarEventoBPe, FalhasDoIni) {
  vero::testsupport::TToolSandbox pasta("bpe-evento-ini");
  const std::string ausente = pasta.Path("nao-existe.ini");
  const struct {
    std::string entrada;
    std::string mensagem;
  } casos[] = {
      {"<eventoBPe/>", "String INI informada não é válida."},
      {"", "String INI informada não é válida."},
      {ausente, "Arquivo: " + ausente + " não encontrado."},
  };
  for (const auto& c : casos) {
    TEventoBPe e;
    e.Evento.New();
    EXPECT_EQ(Erro([&] { e.LerTextoIni(c.entrada); }), c.mensagem);
    EXPECT_EQ(e.Evento.Count(), 0) << c.entrada;
  }

  // A value that fails keeps the events before it and the item it was filling.
  const std::string bom = "[EVENTO001]\nchBPe=" + kChave + "\ntpEvento=110117\n[EVENTO002]\nchBPe=" + kChaveMG +
                          "\ntpEvento=110117\nnSeqEvento=4\nqBagagem=2\n";
  for (const char* chave : {"vTotBag=muito", "vTotDFe=1,2x", "dhEvento=31/02/2025 10:00:00"}) {
    SCOPED_TRACE(chave);
    TEventoBPe e;
    EXPECT_ANY_THROW(e.LerTextoIni(bom + chave + "\n[EVENTO003]\nchBPe=" + kChave + "\n"));
    ASSERT_EQ(e.Evento.Count(), 2);
    EXPECT_EQ(e.Evento.Items(1)->InfEvento.chBPe, kChaveMG);
  }

  // The name of an INI file.
  const std::string arquivo = pasta.Write("eventos.ini", kIniCancelamento);
  TEventoBPe e;
  ASSERT_TRUE(e.LerTextoIni(arquivo));
  ASSERT_EQ(e.Evento.Count(), 1);
  EXPECT_EQ(e.Evento.Items(0)->InfEvento.detEvento.xJust, "Passageiro desistiu da viagem");
}

const std::string kRegistro =
    "<retEventoBPe versao=\"1.00\"><infEvento Id=\"ID135250000077777\"><tpAmb>2</tpAmb><verAplic>SVRS-1.0</verAplic>"
    "<cOrgao>35</cOrgao><cStat>135</cStat><xMotivo>Evento registrado e vinculado a BP-e</xMotivo><chBPe>" +
    kChave +
    "</chBPe><tpEvento>110111</tpEvento><xEvento>Cancelamento</xEvento><nSeqEvento>1</nSeqEvento>"
    "<dhRegEvento>2025-03-10T14:06:10-03:00</dhRegEvento><nProt>135250000077777</nProt></infEvento>"
    "</retEventoBPe>";

std::string PedidoCancelamento() {
  TEventoBPe e;
  e.LerTextoIni(kIniCancelamento);
  e.Evento.Items(0)->InfEvento.tpAmb = TVozuTipoAmbiente::taHomologacao;
  return Requisicao(e);
}

TEST_F(CarregarEventoBPe, PedidoEscritoTemCabecalhoDetalheEAssinatura) {
  const std::string pedido = PedidoCancelamento();
  TEventoBPe e;
  ASSERT_TRUE(e.LerTextoXml(pedido));
  ASSERT_EQ(e.Evento.Count(), 1);
  const TInfEventoCollectionItem& item = *e.Evento.Items(0);
  EXPECT_EQ(item.XML, pedido);
  EXPECT_EQ(item.InfEvento.Id, "ID1101113525031122233300018163001000000123112345678501");
  EXPECT_EQ(item.InfEvento.cOrgao, 35);
  EXPECT_EQ(item.InfEvento.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(item.InfEvento.CNPJ, "11222333000181");
  EXPECT_EQ(item.InfEvento.chBPe, kChave);
  EXPECT_DOUBLE_EQ(item.InfEvento.dhEvento, vero::rtl::EncodeDateTime(2025, 3, 10, 14, 5, 0, 0));
  EXPECT_EQ(item.InfEvento.tpEvento, E::teCancelamento);
  EXPECT_EQ(item.InfEvento.nSeqEvento, 1);
  EXPECT_EQ(item.InfEvento.detEvento.descEvento, "Cancelamento");
  EXPECT_EQ(item.InfEvento.detEvento.nProt, "135250000012345");
  EXPECT_EQ(item.InfEvento.detEvento.xJust, "Passageiro desistiu da viagem");
  EXPECT_EQ(item.signature.URI, "#ID1101113525031122233300018163001000000123112345678501");
  EXPECT_EQ(item.signature.DigestValue, "q0SFbYy6H5kRTNJLhk2mWRtl0Ys=");
  EXPECT_EQ(item.signature.SignatureValue, "AAECAwQFBgcICQ==");
  EXPECT_EQ(item.signature.X509Certificate, "MIIBszCCAR2gAwIBAgIBADANBgkqhkiG9w0BAQUFADAA");
  EXPECT_EQ(item.RetInfEvento.cStat, 0);
  EXPECT_EQ(item.RetInfEvento.nProt, "");
  EXPECT_DOUBLE_EQ(item.RetInfEvento.dhRegEvento, 0);
}

TEST_F(CarregarEventoBPe, EventoProcessadoTemRegistroESemAssinatura) {
  std::string pedido = PedidoCancelamento();
  // Without cOrgao the State comes from the key.
  const size_t o = pedido.find("<cOrgao>35</cOrgao>");
  ASSERT_NE(o, std::string::npos);
  pedido.erase(o, std::string("<cOrgao>35</cOrgao>").size());
  const std::string processado = "\xEF\xBB\xBF<procEventoBPe xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\">" +
                                 pedido + kRegistro + "</procEventoBPe>";
  TEventoBPe e;
  ASSERT_TRUE(e.LerTextoXml(processado));
  ASSERT_EQ(e.Evento.Count(), 1);
  const TInfEventoCollectionItem& item = *e.Evento.Items(0);
  EXPECT_EQ(item.XML, processado);
  EXPECT_EQ(item.InfEvento.cOrgao, 35);
  EXPECT_EQ(item.InfEvento.chBPe, kChave);
  EXPECT_EQ(item.InfEvento.detEvento.xJust, "Passageiro desistiu da viagem");
  EXPECT_EQ(item.signature.SignatureValue, "");
  const TRetInfEvento& r = item.RetInfEvento;
  EXPECT_EQ(r.Id, "ID135250000077777");
  EXPECT_EQ(r.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(r.verAplic, "SVRS-1.0");
  EXPECT_EQ(r.cOrgao, 35);
  EXPECT_EQ(r.cStat, 135);
  EXPECT_EQ(r.xMotivo, "Evento registrado e vinculado a BP-e");
  EXPECT_EQ(r.chBPe, kChave);
  EXPECT_EQ(r.tpEvento, E::teCancelamento);
  EXPECT_EQ(r.xEvento, "Cancelamento");
  EXPECT_EQ(r.nSeqEvento, 1);
  EXPECT_DOUBLE_EQ(r.dhRegEvento, vero::rtl::EncodeDateTime(2025, 3, 10, 14, 6, 10, 0));
  EXPECT_EQ(r.nProt, "135250000077777");
}

// Every kind written from the INI reads back to the same event; the
// loaders carry no IBS/CBS group.
TEST_F(CarregarEventoBPe, CadaTipoEscritoVoltaIgual) {
  const char* casos[] = {
      "tpEvento=110111\nxJust=Passageiro desistiu da viagem\n",
      "tpEvento=110115\nxJust=Passageiro nao embarcou no horario\n",
      "tpEvento=110116\npoltrona=42\n",
      "tpEvento=110117\nqBagagem=3\nvTotBag=45.5\nvTotDFe=50.25\n",
      "tpEvento=110300\nnPag=2\nidTransacao=TX-778\ntpMeioPgto=03\nCNPJReceb=11222333000181\nCNPJBasePSP=60701190\n",
      "tpEvento=110301\nnProtVincPgto=135250000099999\n",
  };
  for (const char* c : casos) {
    SCOPED_TRACE(c);
    TEventoBPe origem;
    ASSERT_TRUE(origem.LerTextoIni("[EVENTO001]\nchBPe=" + kChave + "\nCNPJ=11222333000181\nnSeqEvento=3\n"
                                   "dhEvento=10/03/2025 14:05:00\nnProt=135250000012345\n" + std::string(c)));
    TInfEvento& a = origem.Evento.Items(0)->InfEvento;
    a.detEvento.IBSCBS.gIBSCBS.vBC = 45.5;
    a.detEvento.IBSCBS.cClassTrib = "000001";
    const std::string xml = Requisicao(origem);
    TEventoBPe lido;
    ASSERT_TRUE(lido.LerTextoXml(xml));
    const TInfEvento& b = lido.Evento.Items(0)->InfEvento;
    EXPECT_EQ(b.Id, a.Id);
    EXPECT_EQ(b.cOrgao, 35);
    EXPECT_EQ(b.tpEvento, a.tpEvento);
    EXPECT_EQ(b.nSeqEvento, 3);
    EXPECT_DOUBLE_EQ(b.dhEvento, a.dhEvento);
    EXPECT_EQ(b.detEvento.descEvento, DescricaoTipoEventoBPe(a.tpEvento));
    EXPECT_EQ(b.detEvento.nProt, "135250000012345");
    EXPECT_EQ(b.detEvento.xJust, a.detEvento.xJust);
    EXPECT_EQ(b.detEvento.poltrona, a.detEvento.poltrona);
    EXPECT_EQ(b.detEvento.qBagagem, a.detEvento.qBagagem);
    EXPECT_DOUBLE_EQ(b.detEvento.vTotBag.ToDouble(), a.detEvento.vTotBag.ToDouble());
    EXPECT_DOUBLE_EQ(b.detEvento.vTotDFe.ToDouble(), a.detEvento.vTotDFe.ToDouble());
    EXPECT_EQ(b.detEvento.pgto.nPag, a.detEvento.pgto.nPag);
    EXPECT_EQ(b.detEvento.pgto.idTransacao, a.detEvento.pgto.idTransacao);
    EXPECT_EQ(b.detEvento.pgto.tpMeioPgto, a.detEvento.pgto.tpMeioPgto);
    EXPECT_EQ(b.detEvento.pgto.CNPJReceb, a.detEvento.pgto.CNPJReceb);
    EXPECT_EQ(b.detEvento.pgto.CNPJBasePSP, a.detEvento.pgto.CNPJBasePSP);
    EXPECT_EQ(b.detEvento.nProtVincPgto, a.detEvento.nProtVincPgto);
    EXPECT_DOUBLE_EQ(b.detEvento.IBSCBS.gIBSCBS.vBC, 0);
    EXPECT_EQ(b.detEvento.IBSCBS.cClassTrib, "");
  }
}

TEST_F(CarregarEventoBPe, ArquivosSeSomamEFalhasNaoLevantam) {
  vero::testsupport::TToolSandbox pasta("bpe-evento-xml");
  const std::string pedido = PedidoCancelamento();
  const std::string a1 = pasta.Write("1-ped-eve.xml", pedido);
  const std::string a2 = pasta.Write("2-proc-eve.xml",
                                     "<procEventoBPe versao=\"1.00\">" + pedido + kRegistro + "</procEventoBPe>");
  TEventoBPe e;
  e.LerTextoIni(std::string("[EVENTO001]\nchBPe=") + kChaveMG + "\n");
  ASSERT_TRUE(e.LerArquivoXml(a1));
  ASSERT_TRUE(e.LerArquivoXml(a2));
  ASSERT_EQ(e.Evento.Count(), 3);
  EXPECT_EQ(e.Evento.Items(0)->InfEvento.chBPe, kChaveMG);
  EXPECT_EQ(e.Evento.Items(1)->RetInfEvento.cStat, 0);
  EXPECT_EQ(e.Evento.Items(2)->RetInfEvento.cStat, 135);

  const std::string ausente = pasta.Path("sumiu.xml");
  EXPECT_EQ(Erro([&] { e.LerArquivoXml(ausente); }), "Arquivo: " + ausente + " não encontrado.");
  EXPECT_EQ(e.Evento.Count(), 3);

  // Broken text: false, and still an item holding the text.
  for (const std::string& quebrado : {std::string("<eventoBPe><infEvento>"), std::string("")}) {
    EXPECT_FALSE(e.LerTextoXml(quebrado));
    EXPECT_EQ(e.Evento.Items(e.Evento.Count() - 1)->XML, quebrado);
    EXPECT_EQ(e.Evento.Items(e.Evento.Count() - 1)->InfEvento.chBPe, "");
  }
  EXPECT_EQ(e.Evento.Count(), 5);
}

}  // namespace
}  // namespace vero::documents::bpe
