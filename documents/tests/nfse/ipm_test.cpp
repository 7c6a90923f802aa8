// The IPM layouts: the own "nfse" document of both versions checked node by
// node (Python's parser) against the layout's tables, its header, cancelled,
// item and list cases; the 2.04 declaration in the ABRASF 2.04 batch judged
// by xmllint; the readers over small fixtures of each form; and the own RPS
// written, read and written again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/providers/IPM/IPMCodigos.h"
#include "documents/tests/nfse/LeiauteProprioTeste.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "documents/tests/nfse/ProvedorTabelas.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using Fam = TFamiliaLeiaute;
using Linhas = std::vector<std::string>;

const TFixturasPasta Arquivo{"nfse-ipm-smarapd-agili"};

class IPM : public ::testing::Test {
 protected:
  IPM() : prov(ipm::kTabelas) {
    prov.Geral.NomeAtributoId = "Id";
    municipios.LoadFromText("[4205407]\nNome=Florianopolis\nUF=SC\n[3550308]\nNome=Sao Paulo\nUF=SP\n");
  }

  void Nota(TNFSe& n) { ASSERT_TRUE(LerIniNFSe(Arquivo("rps.ini"), n, prov)); }

  std::string Escrever(const std::string& classe, TNFSe& n, TVersaoNFSe versao = TVersaoNFSe::ve101,
                       bool homologacao = false, std::string* alertas = nullptr) {
    return EscreverPorNome(prov, Fam::Proprio, classe, n, alertas, versao, [&](TNFSeWClass& w) {
      if (homologacao) w.Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
    });
  }

  bool Ler(const std::string& classe, const std::string& texto, TNFSe& n, Fam f = Fam::Proprio) {
    auto r = LeitorPorNome(prov, f, classe);
    EXPECT_NE(r, nullptr) << classe;
    if (r == nullptr) return false;
    r->NFSe = &n;
    r->IniParams = &municipios;
    r->SetArquivo(texto);
    return r->LerXml();
  }

  TProvedorTabelas prov;
  vero::rtl::TMemIniFile municipios;
};

// ======== the own document, node by node ========

TEST_F(IPM, IniFixtureWritesTheLayoutsTablesNodeByNode) {
  TNFSe n;
  Nota(n);
  std::string alertas;
  const std::string xml = Escrever("TNFSeW_IPM101", n, TVersaoNFSe::ve101, false, &alertas);
  const Linhas esperado = {
      "nfse=",
      "nfse/identificador=nfse_17.1",
      "nfse/rps=",
      "nfse/rps/nro_recibo_provisorio=17",
      "nfse/rps/serie_recibo_provisorio=1",
      "nfse/rps/data_emissao_recibo_provisorio=06/05/2024",
      "nfse/rps/hora_emissao_recibo_provisorio=10:20:30",
      "nfse/nf=",
      "nfse/nf/data_fato_gerador=15/03/2024",
      "nfse/nf/valor_total=150,00",
      "nfse/nf/valor_ir=0,00",
      // The INI form's note has PIS not withheld.
      "nfse/nf/pis_cofins=",
      "nfse/nf/pis_cofins/cst=",
      "nfse/nf/pis_cofins/tipo_retencao=0",
      "nfse/nf/pis_cofins/base_calculo=150,00",
      "nfse/nf/valor_pis=1,50",
      "nfse/nf/observacao=Pedido 88",
      "nfse/prestador=",
      "nfse/prestador/cpfcnpj=11222333000181",
      "nfse/prestador/cidade=8105",
      // Its address-informed flag is empty: no element.
      "nfse/tomador=",
      "nfse/tomador/tipo=F",
      "nfse/tomador/cpfcnpj=12345678909",
      "nfse/tomador/ie=",
      "nfse/tomador/nome_razao_social=Cliente de Teste",
      "nfse/tomador/sobrenome_nome_fantasia=Cliente",
      "nfse/tomador/logradouro=Rua das Flores",
      "nfse/tomador/email=cliente@example.com",
      "nfse/tomador/numero_residencia=100",
      "nfse/tomador/complemento=",
      "nfse/tomador/ponto_referencia=",
      "nfse/tomador/bairro=Centro",
      "nfse/tomador/cidade=8105",
      "nfse/tomador/cep=88010000",
      "nfse/tomador/ddd_fone_comercial=48",
      "nfse/tomador/fone_comercial=33334444",
      "nfse/tomador/ddd_fone_residencial=",
      "nfse/tomador/fone_residencial=",
      "nfse/tomador/ddd_fax=",
      "nfse/tomador/fone_fax=",
      "nfse/itens=",
      "nfse/itens/lista=",
      "nfse/itens/lista/tributa_municipio_prestador=1",
      "nfse/itens/lista/codigo_local_prestacao_servico=8105",
      "nfse/itens/lista/unidade_codigo=2",
      "nfse/itens/lista/unidade_quantidade=1,0000000000",
      "nfse/itens/lista/unidade_valor_unitario=100,0000000000",
      "nfse/itens/lista/codigo_item_lista_servico=0107",
      "nfse/itens/lista/descritivo=Desenvolvimento",
      "nfse/itens/lista/aliquota_item_lista_servico=2,0000",
      "nfse/itens/lista/situacao_tributaria=0",
      "nfse/itens/lista=",
      "nfse/itens/lista/tributa_municipio_prestador=1",
      "nfse/itens/lista/codigo_local_prestacao_servico=8105",
      "nfse/itens/lista/unidade_codigo=2",
      "nfse/itens/lista/unidade_quantidade=2,0000000000",
      "nfse/itens/lista/unidade_valor_unitario=25,0000000000",
      "nfse/itens/lista/codigo_item_lista_servico=0107",
      "nfse/itens/lista/descritivo=Suporte",
      "nfse/itens/lista/aliquota_item_lista_servico=2,0000",
      "nfse/itens/lista/situacao_tributaria=0",
      "nfse/forma_pagamento=",
      "nfse/forma_pagamento/tipo_pagamento=1",
  };
  EXPECT_EQ(Contorno(xml), esperado) << xml;
  EXPECT_EQ(XPath(xml, "string(/*/@Id)"), "17");
  // The taker's four telephone places raise their empty-value alerts.
  for (const char* tag : {"ddd_fone_residencial", "fone_residencial", "ddd_fax", "fone_fax"})
    EXPECT_NE(alertas.find(std::string("/") + tag + "("), std::string::npos) << tag << "\n" << alertas;
}

// ======== header, cancelled note, lists ========

struct TCasoCabecalho {
  const char* classe;
  TVersaoNFSe versao;
  bool homologacao;
  bool naoGerarGrupoRps;
  const char* numero;
  const char* identificador;  // "" none
  bool teste;
  bool rps;
  bool id;
};

TEST_F(IPM, HeaderFollowsVersionEnvironmentAndParameter) {
  const TCasoCabecalho casos[] = {
      {"TNFSeW_IPM", TVersaoNFSe::ve100, true, false, "17", "nfseh_17.1", true, true, false},
      {"TNFSeW_IPM101", TVersaoNFSe::ve101, true, false, "17", "nfseh_17.1", true, true, true},
      {"TNFSeW_IPM101", TVersaoNFSe::ve101, false, false, "17", "nfse_17.1", false, true, true},
      {"TNFSeW_IPM", TVersaoNFSe::ve204, true, false, "17", "nfse_17.1", false, true, false},
      {"TNFSeW_IPM", TVersaoNFSe::ve100, true, true, "17", "", true, false, false},
      {"TNFSeW_IPM", TVersaoNFSe::ve100, false, true, "17", "", false, false, false},
      {"TNFSeW_IPM", TVersaoNFSe::ve100, false, false, "0", "nfse_0.1", false, false, false},
      {"TNFSeW_IPM", TVersaoNFSe::ve100, false, false, "", "nfse_.1", false, false, false},
      {"TNFSeW_IPM", TVersaoNFSe::ve100, false, false, "A7", "nfse_A7.1", false, false, false},
  };
  for (const TCasoCabecalho& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " numero=" + c.numero + (c.homologacao ? " homologacao" : "") +
                 (c.naoGerarGrupoRps ? " NaoGerarGrupoRps" : ""));
    TProvedorTabelas p(ipm::kTabelas);
    p.Geral.NomeAtributoId = "Id";
    if (c.naoGerarGrupoRps) p.Geral.Params.SetParams("NaoGerarGrupoRps:");
    TNFSe n;
    Nota(n);
    n.IdentificacaoRps.Numero = c.numero;
    const std::string xml = EscreverPorNome(p, Fam::Proprio, c.classe, n, nullptr, c.versao, [&](TNFSeWClass& w) {
      if (c.homologacao) w.Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
    });
    EXPECT_EQ(Quantos(xml, "identificador"), *c.identificador ? 1 : 0);
    if (*c.identificador) {
      EXPECT_EQ(Texto(xml, "nfse/identificador"), c.identificador);
    }
    EXPECT_EQ(Quantos(xml, "nfse_teste"), c.teste ? 1 : 0);
    if (c.teste) {
      EXPECT_EQ(Texto(xml, "nfse/nfse_teste"), "1");
    }
    EXPECT_EQ(Quantos(xml, "rps"), c.rps ? 1 : 0);
    EXPECT_EQ(XPath(xml, "count(/*/@Id)"), c.id ? "1" : "0");
  }
}

TEST_F(IPM, CancelledNoteStartsNfWithNumberAndSituation) {
  TNFSe n;
  Nota(n);
  n.Numero = "345";
  n.SituacaoNfse = TStatusNFSe::snCancelado;
  Linhas nf = ContornoDe(Contorno(Escrever("TNFSeW_IPM101", n)), "nfse/nf/");
  ASSERT_GE(nf.size(), 3u);
  EXPECT_EQ(nf[0], "numero=345");
  EXPECT_EQ(nf[1], "situacao=C");
  EXPECT_EQ(nf[2], "data_fato_gerador=15/03/2024");
  // Only a normal note of 1.01 has its payment.
  EXPECT_EQ(Quantos(Escrever("TNFSeW_IPM101", n), "forma_pagamento"), 0);
  n.SituacaoNfse = TStatusNFSe::snNormal;
  const std::string normal = Escrever("TNFSeW_IPM101", n);
  EXPECT_EQ(Quantos(normal, "situacao"), 0);
  EXPECT_EQ(Quantos(normal, "numero"), 0);
  EXPECT_EQ(Quantos(Escrever("TNFSeW_IPM", n, TVersaoNFSe::ve100), "forma_pagamento"), 0);
}

TEST_F(IPM, ItemRatesWithheldIssAndActivityCode) {
  struct TCaso {
    double aliquotaItem;
    int situacao;
    double retido;
    const char* aliquota;   // aliquota_item_lista_servico
    const char* issrf;      // "" absent
  };
  const TCaso casos[] = {
      {0, 0, 0, "5,0000", ""},       // the service's rate (the items' totalling gives it the last item's)
      {2.5, 0, 0, "2,5000", ""},
      {2, 3, 0, "2,0000", "0,00"},   // always for situations 3 and 4
      {2, 4, 0, "2,0000", "0,00"},
      {2, 1, 1.25, "2,0000", "1,25"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.aliquotaItem << " " << c.situacao);
    TNFSe n;
    Nota(n);
    n.Servico.ItemServico.Clear();
    TItemServicoCollectionItem& it = *n.Servico.ItemServico.New();
    it.Descricao = "Item";
    it.ItemListaServico = "01.07";
    it.Aliquota = c.aliquotaItem;
    it.SituacaoTributaria = c.situacao;
    it.ValorISSRetido = c.retido;
    TItemServicoCollectionItem& ultimo = *n.Servico.ItemServico.New();
    ultimo.Descricao = "Ultimo";
    ultimo.Aliquota = 5;
    const std::string xml = Escrever("TNFSeW_IPM", n, TVersaoNFSe::ve100);
    EXPECT_EQ(Texto(xml, "nfse/itens/lista/aliquota_item_lista_servico"), c.aliquota);
    EXPECT_EQ(Quantos(xml, "valor_issrf"), *c.issrf ? 1 : 0);
    if (*c.issrf) {
      EXPECT_EQ(Texto(xml, "nfse/itens/lista/valor_issrf"), c.issrf);
    }
    EXPECT_EQ(Quantos(xml, "codigo_atividade"), 0);
  }
  // The 1.01 class writes the activity when the city asks for it.
  prov.Geral.Params.SetParams("GerarTag:codigo_atividade");
  TNFSe n;
  Nota(n);
  const std::string xml = Escrever("TNFSeW_IPM101", n);
  EXPECT_EQ(Quantos(xml, "codigo_atividade"), 2);
  EXPECT_EQ(Texto(xml, "nfse/itens/lista/codigo_atividade"), "6201501");
  EXPECT_EQ(Quantos(Escrever("TNFSeW_IPM", n, TVersaoNFSe::ve100), "codigo_atividade"), 0);
}

TEST_F(IPM, ListsPastTenAreWrittenWholeWithOneAlert) {
  TNFSe n;
  Nota(n);
  n.Servico.ItemServico.Clear();
  std::string alertas;
  std::string xml = Escrever("TNFSeW_IPM", n, TVersaoNFSe::ve100, false, &alertas);
  // No items: an empty "itens" all the same.
  EXPECT_EQ(Quantos(xml, "itens"), 1);
  EXPECT_EQ(Quantos(xml, "lista"), 0);
  n.CondicaoPagamento.Condicao = TnfseCondicaoPagamento::cpCheque;
  n.CondicaoPagamento.QtdParcela = 11;
  for (int i = 1; i <= 11; ++i) {
    TParcelasCollectionItem& p = *n.CondicaoPagamento.Parcelas.New();
    p.Parcela = std::to_string(i);
    p.Valor = 10;
    p.DataVencimento = EncodeDate(2024, 6, i);
  }
  xml = Escrever("TNFSeW_IPM101", n, TVersaoNFSe::ve101, false, &alertas);
  EXPECT_EQ(Quantos(xml, "parcela"), 11);
  EXPECT_EQ(Texto(xml, "nfse/forma_pagamento/tipo_pagamento"), "3");
  EXPECT_EQ(Texto(xml, "nfse/forma_pagamento/parcelas/parcela/data_vencimento"), "01/06/2024");
  EXPECT_EQ(Texto(xml, "nfse/forma_pagamento/parcelas/parcela/valor"), "10,00");
  size_t quantos = 0;
  for (size_t p = alertas.find("Máximo 10"); p != std::string::npos; p = alertas.find("Máximo 10", p + 1)) ++quantos;
  EXPECT_EQ(quantos, 1u) << alertas;
  EXPECT_NE(alertas.find("parcela"), std::string::npos) << alertas;
}

TEST_F(IPM, ForeignTakerAndPisCofinsAndIbsCbsTotals) {
  TNFSe n;
  Nota(n);
  n.Tomador.IdentificacaoTomador.DocEstrangeiro = "  P123  ";
  n.Tomador.Endereco.xMunicipio = "Lisboa";
  n.Tomador.Endereco.UF = "LX";
  n.Tomador.Endereco.xPais = "Portugal";
  n.Servico.Valores.RetidoPis = TnfseSimNao::snNao;
  n.Servico.Valores.CSTPis = TCSTPis::cstPis01;
  n.infNFSe.IBSCBS.valores.vBC = 150;
  n.infNFSe.IBSCBS.totCIBS.gIBS.gIBSUFTot.vIBSUF = 1.5;
  std::string xml = Escrever("TNFSeW_IPM", n, TVersaoNFSe::ve100);
  const Linhas tomador = ContornoDe(Contorno(xml), "nfse/tomador/");
  ASSERT_GE(tomador.size(), 4u);
  EXPECT_EQ(tomador[0], "tipo=E");
  EXPECT_EQ(tomador[1], "identificador=P123");
  EXPECT_EQ(tomador[2], "estado=LX");
  EXPECT_EQ(tomador[3], "pais=Portugal");
  EXPECT_EQ(Texto(xml, "nfse/tomador/cidade"), "Lisboa");
  EXPECT_EQ(Quantos(xml, "ie"), 0);
  EXPECT_EQ(Texto(xml, "nfse/nf/pis_cofins/cst"), "01");
  // No class code: no totals group, whatever the NFS-e values hold.
  n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
  xml = Escrever("TNFSeW_IPM", n, TVersaoNFSe::ve100);
  EXPECT_EQ(XPath(xml, "count(/nfse/nf/IBSCBS)"), "0");
  n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
  xml = Escrever("TNFSeW_IPM", n, TVersaoNFSe::ve100);
  EXPECT_EQ(Texto(xml, "nfse/nf/IBSCBS/valores/vBC"), "150,00");
  EXPECT_EQ(Texto(xml, "nfse/nf/IBSCBS/totCIBS/gIBS/gIBSUFTot/vIBSUF"), "1,50");
  EXPECT_EQ(Texto(xml, "nfse/nf/IBSCBS/totCIBS/gCBS/vCBS"), "0,00");
  EXPECT_EQ(Quantos(xml, "pRedutor"), 1);
  // With a CST the classification group follows "itens".
  EXPECT_EQ(XPath(xml, "name(/nfse/itens/following-sibling::*[1])"), "IBSCBS");
  EXPECT_EQ(XPath(xml, "count(/nfse/IBSCBS/indDest)"), "0");
}

// ======== 2.04 ========

// The 2.04 provider answers the base codes.
// The 2.04 provider answers the base codes.
TEST_F(IPM, Version204PassesTheAbrasfSchemaWithItsPlaces) {
  TProvedorV2 p;
  TNFSe n;
  Nota(n);
  n.Servico.Valores.Aliquota = 2.5;
  n.Servico.CodigoNBS = "101011000";
  const std::string rps = EscreverV2(p, "TNFSeW_IPM204", n, TVersaoNFSe::ve204).Xml;
  EXPECT_EQ(EsquemaNFSe(LoteV2(rps, "2.04"), "ABRASF/nfse_v2_04.xsd"), "");
  EXPECT_EQ(Quantos(rps, "TomadorServico"), 1);
  EXPECT_EQ(Quantos(rps, "Tomador"), 0);
  EXPECT_EQ(XPath(rps, "count(//*[local-name()='TomadorServico']//*[local-name()='CodigoPais'])"), "0");
  EXPECT_EQ(Texto(rps, "Rps/InfDeclaracaoPrestacaoServico/Servico/Valores/Aliquota"), "2.50");
  auto posicoes = [](const std::string& xml) {
    const Linhas servico = ContornoDe(Contorno(xml), "Rps/InfDeclaracaoPrestacaoServico/Servico/");
    return [servico](const std::string& tag) {
      for (size_t i = 0; i < servico.size(); ++i)
        if (servico[i].rfind(tag + "=", 0) == 0) return static_cast<int>(i);
      return -1;
    };
  };
  // In 2.04 the three elements sit at their second places, after the NBS
  // code; in 2.03 at their first, before it.
  auto p204 = posicoes(rps);
  ASSERT_GE(p204("CodigoNbs"), 0);
  EXPECT_GT(p204("Discriminacao"), p204("CodigoNbs"));
  EXPECT_GT(p204("CodigoMunicipio"), p204("CodigoNbs"));
  const std::string v203 = EscreverV2(p, "TNFSeW_IPM204", n, TVersaoNFSe::ve203).Xml;
  auto p203 = posicoes(v203);
  EXPECT_LT(p203("Discriminacao"), p203("CodigoNbs"));
  EXPECT_LT(p203("CodigoMunicipio"), p203("CodigoNbs"));
  EXPECT_LT(p203("CodigoTributacaoMunicipio"), p203("Discriminacao"));
  // Empty, they are left out at their second places.
  n.Servico.Discriminacao.clear();
  n.Servico.CodigoTributacaoMunicipio.clear();
  n.Servico.CodigoMunicipio.clear();
  const std::string vazio = EscreverV2(p, "TNFSeW_IPM204", n, TVersaoNFSe::ve204).Xml;
  EXPECT_EQ(XPath(vazio, "count(//*[local-name()='Servico']/*[local-name()='Discriminacao' or "
                         "local-name()='CodigoMunicipio' or local-name()='CodigoTributacaoMunicipio'])"),
            "0");
}

TEST_F(IPM, Version204IbsCbsGroups) {
  TProvedorV2 p;
  TNFSe n;
  Nota(n);
  std::string rps = EscreverV2(p, "TNFSeW_IPM204", n, TVersaoNFSe::ve204).Xml;
  EXPECT_EQ(Quantos(rps, "IBSCBS"), 0);
  n.IBSCBS.dest.RazaoSocial = "Destinatario";
  n.IBSCBS.indFinal = TindFinal::ifNao;
  n.infNFSe.IBSCBS.valores.vBC = 100;
  rps = EscreverV2(p, "TNFSeW_IPM204", n, TVersaoNFSe::ve204).Xml;
  // The classification after the declaration, without recipient or indDest.
  EXPECT_EQ(XPath(rps, "name(/*/*[2])"), "IBSCBS");
  EXPECT_EQ(XPath(rps, "count(/*/*[2]/*[local-name()='dest'])"), "0");
  EXPECT_EQ(XPath(rps, "count(/*/*[2]/*[local-name()='indDest'])"), "0");
  EXPECT_EQ(Texto(rps, "Rps/IBSCBS/indFinal"), "2");
  // The NFS-e's totals last in Servico, zeros included.
  EXPECT_EQ(XPath(rps, "local-name(//*[local-name()='Servico']/*[last()])"), "IBSCBS");
  EXPECT_EQ(Texto(rps, "Rps/InfDeclaracaoPrestacaoServico/Servico/IBSCBS/valores/vBC"), "100.00");
  EXPECT_EQ(Texto(rps, "Rps/InfDeclaracaoPrestacaoServico/Servico/IBSCBS/pRedutor"), "0.00");
  n.IBSCBS.indFinal = TindFinal::ifSim;
  n.infNFSe.IBSCBS.valores.vBC = 0;
  rps = EscreverV2(p, "TNFSeW_IPM204", n, TVersaoNFSe::ve204).Xml;
  EXPECT_EQ(Texto(rps, "Rps/IBSCBS/indFinal"), "1");
  EXPECT_EQ(XPath(rps, "count(//*[local-name()='Servico']/*[local-name()='IBSCBS'])"), "0");
}

// ======== readers ========

TEST_F(IPM, ReplyWithHtmlCopyIsReadUpToIt) {
  TNFSe n;
  ASSERT_TRUE(Ler("TNFSeR_IPM", Arquivo("ipm-retorno.xml"), n));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "1234");
  EXPECT_EQ(n.SeriePrestacao, "1");
  EXPECT_EQ(n.DataEmissao, EncodeDateTime(2024, 5, 6, 10, 15, 0, 0));
  EXPECT_EQ(n.CodigoVerificacao, "ABC123");
  EXPECT_EQ(n.Link, "https://nfse.example/?a=1&b=2");
  EXPECT_EQ(n.Competencia, EncodeDate(2024, 5, 1));
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(n.OutrasInformacoes, "linha 1\r\nlinha 2");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Prestador.Endereco.CodigoMunicipio, "4205407");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Florianopolis");
  EXPECT_EQ(n.Prestador.Endereco.UF, "SC");
  const TDadosTomador& t = n.Tomador;
  EXPECT_EQ(t.IdentificacaoTomador.CNPJCPF, "00012345000199");
  // The taker is read before the provider: the provider's city is not
  // known yet.
  EXPECT_EQ(t.IdentificacaoTomador.TipoPessoa, TTipoPessoa::tpPJforaMunicipio);
  EXPECT_EQ(t.Endereco.EnderecoInformado, TEnderecoInformado::eiSim);
  EXPECT_EQ(n.Servico.ItemServico.Items(0)->Descricao, "Desenvolvimento\r\nsob medida");
  EXPECT_EQ(t.Endereco.CodigoMunicipio, "4205407");
  EXPECT_EQ(t.Contato.DDD, "48");
  ASSERT_EQ(n.Servico.ItemServico.Count(), 3);
  const TItemServicoCollectionItem& a = *n.Servico.ItemServico.Items(0);
  EXPECT_EQ(a.ItemListaServico, "0107");
  EXPECT_EQ(a.CodigoCnae, "006201501");
  EXPECT_EQ(a.TipoUnidade, TUnidade::tuQtde);
  EXPECT_DOUBLE_EQ(a.Quantidade, 2);
  EXPECT_DOUBLE_EQ(a.ValorTotal, 100);
  EXPECT_DOUBLE_EQ(a.DescontoIncondicionado, 3.5);
  EXPECT_DOUBLE_EQ(a.ValorISS, 2);
  // valor_inss of nf replaces the entries' sum.
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorInss, 10);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, 1.5);
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_EQ(n.Servico.CodigoMunicipio, "4205407");
  EXPECT_EQ(n.Servico.MunicipioIncidencia, 4205407);
  EXPECT_EQ(n.Servico.MunicipioPrestacaoServico, "Florianopolis/SC");
  EXPECT_EQ(n.CondicaoPagamento.Condicao, TnfseCondicaoPagamento::cpAPrazo);
  ASSERT_EQ(n.CondicaoPagamento.QtdParcela, 2);
  EXPECT_EQ(n.CondicaoPagamento.Parcelas.Items(1)->DataVencimento, EncodeDate(2024, 7, 10));
  EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 10 + 1 + 2);
}

TEST_F(IPM, InssSumStaysOnlyWithoutNf) {
  const std::string itens =
      "<itens><lista><valor_inss>1</valor_inss></lista><lista><valor_inss>2</valor_inss></lista>"
      "<lista><valor_inss>3</valor_inss></lista></itens>";
  struct TCaso {
    std::string nf;
    double inss;
  };
  const TCaso casos[] = {
      {"<nf><valor_inss>10</valor_inss></nf>", 10},
      {"<nf><valor_total>5</valor_total></nf>", 0},
      {"", 6},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nf);
    TNFSe n;
    ASSERT_TRUE(Ler("TNFSeR_IPM", "<nfse>" + itens + c.nf + "</nfse>", n));
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorInss, c.inss);
  }
}

TEST_F(IPM, TakerTypeSituationAndDiscountName) {
  struct TCaso {
    const char* tomador;
    TTipoPessoa tipo;
    const char* documento;
  };
  const TCaso casos[] = {
      {"<tipo>J</tipo><cpfcnpj>12.345.000/199</cpfcnpj><cidade>8105</cidade>", TTipoPessoa::tpPJdoMunicipio,
       "00012345000199"},
      {"<tipo>2</tipo><cpfcnpj>12345000199</cpfcnpj><cidade>7107</cidade>", TTipoPessoa::tpPJforaMunicipio,
       "00012345000199"},
      {"<tipo>F</tipo><cpfcnpj>123</cpfcnpj><cidade>8105</cidade>", TTipoPessoa::tpPF, "00000000123"},
      {"<tipo>X</tipo><cpfcnpj>123</cpfcnpj>", TTipoPessoa::tpPF, "00000000123"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.tomador);
    TNFSe n;
    n.Prestador.Endereco.CodigoMunicipio = "4205407";
    ASSERT_TRUE(Ler("TNFSeR_IPM", std::string("<nfse><tomador>") + c.tomador + "</tomador></nfse>", n));
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.TipoPessoa, c.tipo);
    EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, c.documento);
  }
  // The provider's name of the discount first, then the writer's.
  for (const char* lista : {"<lista><ValorDescontoIncondicional>4,5</ValorDescontoIncondicional>"
                            "<valor_desconto_incondicional>9</valor_desconto_incondicional></lista>",
                            "<lista><valor_desconto_incondicional>4,50</valor_desconto_incondicional></lista>"}) {
    TNFSe n;
    ASSERT_TRUE(Ler("TNFSeR_IPM", std::string("<nfse><itens>") + lista + "</itens></nfse>", n));
    ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
    EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->DescontoIncondicionado, 4.5) << lista;
  }
  // "C" cancels without looking at the code; another text takes the code.
  struct TSit {
    const char* nf;
    TStatusNFSe esperado;
  };
  for (const TSit& s : {TSit{"<situacao>C</situacao><situacao_codigo_nfse>1</situacao_codigo_nfse>", TStatusNFSe::snCancelado},
                        TSit{"<situacao>N</situacao><situacao_codigo_nfse>3</situacao_codigo_nfse>",
                             TStatusNFSe::snSubstituido},
                        TSit{"<situacao>c</situacao><situacao_codigo_nfse>1</situacao_codigo_nfse>", TStatusNFSe::snNormal}}) {
    TNFSe n;
    ASSERT_TRUE(Ler("TNFSeR_IPM", std::string("<retorno><nfse><nf>") + s.nf + "</nf></nfse></retorno>", n));
    EXPECT_EQ(n.SituacaoNfse, s.esperado) << s.nf;
  }
}

TEST_F(IPM, Reader204FindsTheNoteInsideItem) {
  TNFSe n;
  ASSERT_TRUE(Ler("TNFSeR_IPM204", Arquivo("ipm204-nfse.xml"), n, Fam::ABRASFv2));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "981");
  EXPECT_EQ(n.CodigoVerificacao, "XYZ9");
  // The parser keeps a line feed of the CR LF put in.
  EXPECT_EQ(n.OutrasInformacoes, "primeira\nsegunda");
}

TEST_F(IPM, OwnRpsWrittenReadAndWrittenAgain) {
  TNFSe n;
  Nota(n);
  n.Prestador.Endereco.CodigoMunicipio = "4205407";
  const std::string primeiro = Escrever("TNFSeW_IPM101", n);
  TNFSe lido;
  ASSERT_TRUE(Ler("TNFSeR_IPM101", primeiro, lido));
  const std::string segundo = Escrever("TNFSeW_IPM101", lido);
  // The one loss: the reader keeps no PIS/COFINS group, so the note read
  // back has PIS withheld and writes none.
  const std::vector<std::string> perdas = {"-<pis_cofins>", "-<cst>", "-</cst>", "-<tipo_retencao>0</tipo_retencao>",
                                           "-<base_calculo>150,00</base_calculo>", "-</pis_cofins>"};
  EXPECT_EQ(Diferencas(primeiro, segundo), perdas) << segundo;
}

TEST_F(IPM, BadInputRaisesTheFramesErrors) {
  struct TCaso {
    const char* texto;
    const char* mensagem;
  };
  for (const TCaso& c : {TCaso{"", "Arquivo xml não carregado."}, TCaso{"nfse sem elemento", "Arquivo xml vazio."}}) {
    TNFSe n;
    try {
      Ler("TNFSeR_IPM", c.texto, n);
      ADD_FAILURE() << "nada levantado: " << c.texto;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
  TNFSe n;
  EXPECT_ANY_THROW(Ler("TNFSeR_IPM", "<nfse><nf>", n));
  // An RPS group without date and time reads as the zero date.
  TNFSe r;
  r.DataEmissao = 1;
  ASSERT_TRUE(Ler("TNFSeR_IPM", "<nfse><rps><nro_recibo_provisorio>3</nro_recibo_provisorio></rps></nfse>", r));
  EXPECT_EQ(r.DataEmissao, 0);
  EXPECT_EQ(r.IdentificacaoRps.Numero, "3");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
