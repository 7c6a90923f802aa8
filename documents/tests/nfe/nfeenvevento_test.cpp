// Every NF-e event code through the component against the stand-in: the
// envEvento is written, each evento signed, the stand-in validates the batch
// and each detail against the event's own schema and verifies each
// signature, and the procEventoNFe built from its answer reads back. The
// signed request is checked again here with xmlsec1.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ComponenteNFeTeste.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "documents/nfe/eventos/RetEnvEventoNFe.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe::testes {
namespace {

using E = TVozuTipoEvento;

// A key the stand-in has never authorised (its events are 136).
constexpr const char* cChave = "35261206157250000116550010000000071000000070";
constexpr const char* cCNPJ = "06157250000116";

struct TCasoEvento {
  const char* Codigo;
  E Tipo;
  std::function<void(TInfEvento&)> Preencher;
};

void Autor(TInfEvento& e) {
  e.detEvento.cOrgaoAutor = 35;
  e.detEvento.verAplic = "Vero 1.0";
}

const TCasoEvento kCasos[] = {
    {"110110", E::teCCe, [](TInfEvento& e) { e.detEvento.xCorrecao = "Correcao do endereco do destinatario"; e.detEvento.SetxCondUso(""); }},
    {"110111", E::teCancelamento, [](TInfEvento& e) { e.detEvento.nProt = "135260000000101"; e.detEvento.xJust = "Cancelamento por erro de digitacao"; }},
    {"110112", E::teCancSubst, [](TInfEvento& e) { Autor(e); e.detEvento.nProt = "135260000000101"; e.detEvento.xJust = "Substituida por outra nota fiscal"; e.detEvento.chNFeRef = cChave; }},
    {"210200", E::teManifDestConfirmacao, [](TInfEvento& e) { e.cOrgao = 91; }},
    {"210210", E::teManifDestCiencia, [](TInfEvento& e) { e.cOrgao = 91; }},
    {"210220", E::teManifDestDesconhecimento, [](TInfEvento& e) { e.cOrgao = 91; }},
    {"210240", E::teManifDestOperNaoRealizada, [](TInfEvento& e) { e.cOrgao = 91; e.detEvento.xJust = "Mercadoria devolvida ao remetente"; }},
    {"110140", E::teEPECNFe, [](TInfEvento& e) {
       Autor(e); e.cOrgao = 91; e.detEvento.dhEmi = vero::rtl::Now(); e.detEvento.tpNF = VozuDFeConversao::TTipoNFe::tnSaida;
       e.detEvento.IE = "123456789012"; e.detEvento.dest.UF = "SP"; e.detEvento.dest.CNPJCPF = "11222333000181";
       e.detEvento.vNF = vero::rtl::Currency::FromDouble(150); e.detEvento.vICMS = vero::rtl::Currency::FromDouble(18);
       e.detEvento.vST = vero::rtl::Currency::FromDouble(0); }},
    {"111500", E::tePedProrrog1, [](TInfEvento& e) { e.detEvento.nProt = "135260000000101"; auto* i = e.detEvento.itemPedido.New(); i->numItem = 1; i->qtdeItem = vero::rtl::Currency::FromDouble(2.5); }},
    {"111501", E::tePedProrrog2, [](TInfEvento& e) { e.detEvento.nProt = "135260000000101"; auto* i = e.detEvento.itemPedido.New(); i->numItem = 1; i->qtdeItem = vero::rtl::Currency::FromDouble(1); }},
    {"111502", E::teCanPedProrrog1, [](TInfEvento& e) { e.detEvento.idPedidoCancelado = std::string("ID111500") + cChave + "01"; e.detEvento.nProt = "135260000000101"; }},
    {"111503", E::teCanPedProrrog2, [](TInfEvento& e) { e.detEvento.idPedidoCancelado = std::string("ID111501") + cChave + "01"; e.detEvento.nProt = "135260000000101"; }},
    {"110130", E::teComprEntregaNFe, [](TInfEvento& e) {
       Autor(e); e.cOrgao = 91; e.detEvento.dhEntrega = vero::rtl::Now(); e.detEvento.nDoc = "12345678909"; e.detEvento.xNome = "Fulano de Tal";
       e.detEvento.hashComprovante = "aGFzaGRvY29tcHJvdmFudGUxMjM="; e.detEvento.dhHashComprovante = vero::rtl::Now(); }},
    {"110131", E::teCancComprEntregaNFe, [](TInfEvento& e) { Autor(e); e.cOrgao = 91; e.detEvento.nProtEvento = "135260000000102"; }},
    {"110150", E::teAtorInteressadoNFe, [](TInfEvento& e) {
       Autor(e); e.cOrgao = 91; e.detEvento.autXML.New()->CNPJCPF = "11222333000181"; e.detEvento.tpAutorizacao = TAutorizacao::taPermite; }},
    {"110192", E::teInsucessoEntregaNFe, [](TInfEvento& e) {
       Autor(e); e.cOrgao = 92; e.detEvento.dhTentativaEntrega = vero::rtl::Now(); e.detEvento.nTentativa = 1; e.detEvento.UF = "SP";
       e.detEvento.hashTentativaEntrega = "aGFzaGRvY29tcHJvdmFudGUxMjM="; e.detEvento.dhHashTentativaEntrega = vero::rtl::Now(); }},
    {"110193", E::teCancInsucessoEntregaNFe, [](TInfEvento& e) { Autor(e); e.cOrgao = 92; e.detEvento.nProtEvento = "135260000000102"; }},
    {"110750", E::teConcFinanceira, [](TInfEvento& e) {
       Autor(e); e.cOrgao = 92; auto* p = e.detEvento.detPag.New(); p->vPag = vero::rtl::Currency::FromDouble(10.5); p->dPag = vero::rtl::Now(); p->CNPJPag = "11222333000181"; p->UFPag = "SP"; }},
    {"110751", E::teCancConcFinanceira, [](TInfEvento& e) { Autor(e); e.cOrgao = 92; e.detEvento.nProtEvento = "135260000000102"; }},
    {"110001", E::teCancGenerico, [](TInfEvento& e) { Autor(e); e.cOrgao = 92; e.detEvento.tpEventoAut = "112110"; e.detEvento.nProtEvento = "135260000000102"; }},
    {"112110", E::tePagIntegLibCredPresAdq, [](TInfEvento& e) { Autor(e); e.cOrgao = 92; }},
    {"112120", E::teImporALCZFM, [](TInfEvento& e) { Autor(e); e.cOrgao = 92; auto* i = e.detEvento.gConsumoZFM.New(); i->nItem = 1; i->vIBS = 1.5; i->vCBS = 0.9; i->gControleEstoque.qtde = 2; i->gControleEstoque.unidade = "UN"; }},
    {"112130", E::tePerecPerdaRouboFurtoTranspContratFornec, [](TInfEvento& e) { Autor(e); e.cOrgao = 92; auto* i = e.detEvento.gPerecimentoForn.New(); i->nItem = 1; i->vIBS = 1; i->vCBS = 1; i->gControleEstoque.qPerecimento = 1; i->gControleEstoque.uPerecimento = "UN"; i->gControleEstoque.vIBS = 1; i->gControleEstoque.vCBS = 1; }},
    {"112140", E::teFornecNaoRealizPagAntec, [](TInfEvento& e) { Autor(e); e.cOrgao = 92; auto* i = e.detEvento.gItemNaoFornecido.New(); i->nItem = 1; i->vIBS = 1; i->vCBS = 1; i->gControleEstoque.qNaoFornecida = 1; i->gControleEstoque.uNaoFornecida = "UN"; }},
    {"112150", E::teAtualizacaoDataPrevisaoEntrega, [](TInfEvento& e) { Autor(e); e.cOrgao = 92; e.detEvento.dPrevEntrega = vero::rtl::Date() + 10; }},
    {"211110", E::teSolicApropCredPres, [](TInfEvento& e) { Autor(e); e.cOrgao = 92; auto* i = e.detEvento.gCredPres.New(); i->nItem = 1; i->vBC = 100; i->gIBS.cCredPres = VozuDFeConversao::TcCredPres::cp01; i->gIBS.pCredPres = 1; i->gIBS.vCredPres = 1; }},
    {"211120", E::teDestItemConsPessoal, [](TInfEvento& e) { Autor(e); e.cOrgao = 92; auto* i = e.detEvento.gConsumo.New(); i->nItem = 1; i->vIBS = 1; i->vCBS = 1; i->gControleEstoque.qConsumo = 1; i->gControleEstoque.uConsumo = "UN"; i->DFeReferenciado.chaveAcesso = cChave; i->DFeReferenciado.nItem = 1; }},
    {"211124", E::tePerecPerdaRouboFurtoTranspContratAqu, [](TInfEvento& e) { Autor(e); e.detEvento.tpAutor = TvknTipoAutor::taEmpresaDestinataria; e.cOrgao = 92; auto* i = e.detEvento.gPerecimento.New(); i->nItem = 1; i->vIBS = 1; i->vCBS = 1; i->gControleEstoque.qPerecimento = 1; i->gControleEstoque.uPerecimento = "UN"; }},
    {"211128", E::teAceiteDebitoApuracaoNotaCredito, [](TInfEvento& e) { Autor(e); e.detEvento.tpAutor = TvknTipoAutor::taEmpresaDestinataria; e.cOrgao = 92; e.detEvento.indAceitacao = VozuDFeConversao::TIndAceitacao::iaAceite; }},
    {"211130", E::teImobilizacaoItem, [](TInfEvento& e) { Autor(e); e.detEvento.tpAutor = TvknTipoAutor::taEmpresaDestinataria; e.cOrgao = 92; auto* i = e.detEvento.gImobilizacao.New(); i->nItem = 1; i->vIBS = 1; i->vCBS = 1; i->gControleEstoque.qImobilizado = 1; i->gControleEstoque.uImobilizado = "UN"; }},
    {"211140", E::teSolicApropCredCombustivel, [](TInfEvento& e) { Autor(e); e.detEvento.tpAutor = TvknTipoAutor::taEmpresaDestinataria; e.cOrgao = 92; auto* i = e.detEvento.gConsumoComb.New(); i->nItem = 1; i->vIBS = 1; i->vCBS = 1; i->gControleEstoque.qComb = 1; i->gControleEstoque.uComb = "L"; }},
    {"211150", E::teSolicApropCredBensServicos, [](TInfEvento& e) { Autor(e); e.detEvento.tpAutor = TvknTipoAutor::taEmpresaDestinataria; e.cOrgao = 92; auto* i = e.detEvento.gCredito.New(); i->nItem = 1; i->vCredIBS = 1; i->vCredCBS = 1; }},
    {"212110", E::teManifPedTransfCredIBSSucessao, [](TInfEvento& e) { Autor(e); e.cOrgao = 92; e.detEvento.tpAutor = TvknTipoAutor::taAutor8; e.detEvento.indAceitacao = VozuDFeConversao::TIndAceitacao::iaAceite; }},
    {"212120", E::teManifPedTransfCredCBSSucessao, [](TInfEvento& e) { Autor(e); e.cOrgao = 92; e.detEvento.tpAutor = TvknTipoAutor::taAutor8; e.detEvento.indAceitacao = VozuDFeConversao::TIndAceitacao::iaNaoAceite; }},
};

class EnvioDeEvento : public ComponenteNFe, public ::testing::WithParamInterface<TCasoEvento> {
 protected:
  void SetUp() override {
    ComponenteNFe::SetUp();
    // The package's schema of event 112120 carries a blank in its file name.
    const std::filesystem::path origem = PastaSchemasNFe010();
    const std::filesystem::path destino = pasta.Path("schemas");
    std::filesystem::copy(origem, destino, std::filesystem::copy_options::recursive);
    if (std::filesystem::exists(destino / "e112120_v1.00 .xsd"))
      std::filesystem::copy_file(destino / "e112120_v1.00 .xsd", destino / "e112120_v1.00.xsd");
    nfe.Configuracoes().Arquivos().SetPathSchemas(destino.string());
    nfe.Configuracoes().Arquivos().SetSalvarEvento(true);
  }
  static std::string PastaSchemasNFe010() { return vero::testsupport::PastaSchemasNFe010(); }
};

TEST_P(EnvioDeEvento, SignedValidSentAndReadBack) {
  const TCasoEvento& caso = GetParam();
  TInfEvento& ev = nfe.EventoNFe().Evento.New()->InfEvento;
  ev.chNFe = cChave;
  ev.CNPJ = cCNPJ;
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = caso.Tipo;
  ev.nSeqEvento = 1;
  caso.Preencher(ev);
  ASSERT_EQ(ev.TipoEvento(), caso.Codigo);

  ASSERT_TRUE(nfe.EnviarEvento(7));
  const auto pedidos = servidor.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_TRUE(pedidos.back()["valido"].get<bool>()) << pedidos.back()["erro"];

  const TRetInfEvento& ret = nfe.EventoNFe().Evento.Items(0)->RetInfEvento;
  EXPECT_EQ(ret.cStat, 136) << ret.xMotivo;
  ASSERT_FALSE(ret.NomeArquivo.empty());
  ASSERT_TRUE(std::filesystem::exists(ret.NomeArquivo));

  // The saved processed event: its signed evento verifies on its own, and
  // it reads back with its type and its answer.
  const std::string proc = vero::testsupport::ReadWholeFile(ret.NomeArquivo);
  const size_t ini = proc.find("<evento ");
  const size_t fim = proc.find("</evento>");
  ASSERT_NE(ini, std::string::npos);
  std::string evento = proc.substr(ini, fim + 9 - ini);
  evento.insert(7, std::string(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
  pasta.Write("evento.xml", evento);
  const auto verificado = pasta.Run("xmlsec1 --verify --id-attr:Id infEvento --trusted-pem '" +
                                    servidor.ArquivoClientes() + "' evento.xml 2>&1");
  EXPECT_EQ(verificado.exitCode, 0) << pasta.Read("tool-err.txt");

  TRetEventoNFe leitor;
  leitor.XmlRetorno = proc;
  ASSERT_TRUE(leitor.LerXml());
  EXPECT_EQ(leitor.InfEvento.TipoEvento(), caso.Codigo);
  EXPECT_EQ(leitor.InfEvento.chNFe, cChave);
  ASSERT_EQ(leitor.retEvento.Count(), 1);
  EXPECT_EQ(leitor.retEvento.Items(0)->cStat, 136);
  EXPECT_EQ(leitor.retEvento.Items(0)->nProt, ret.nProt);
}

INSTANTIATE_TEST_SUITE_P(CadaCodigo, EnvioDeEvento, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string("e") + info.param.Codigo; });

}  // namespace
}  // namespace vero::documents::nfe::testes
