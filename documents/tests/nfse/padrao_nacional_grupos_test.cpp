// The national DPS's optional service and value groups (foreign trade,
// construction work, event, road toll, complementary information,
// deductions) and the rejected note's key, in both layout versions: the
// DPS written through the national provider passes xmllint against its
// version's schema, holds each group in the version's form and reads back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kDados = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse/";

std::string Esquema(const std::string& xml, TVersaoNFSe v) {
  const std::string xsd = kDados + (v == TVersaoNFSe::ve100
                                        ? "akretion+nfelib/nfelib/nfse/schemas/v1_0/DPS_v1.00.xsd"
                                        : "PATCHED-for-libxml2/DPS_v1.01.xsd");
  vero::testsupport::TToolSandbox dir("nfse-pn-grupos");
  dir.Write("doc.xml", xml);
  const auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output + "\n" + xml;
}

void Basica(TNFSe& n) {
  n.IdentificacaoRps.Serie = "1";
  n.IdentificacaoRps.Numero = "77";
  n.DataEmissao = vero::rtl::EncodeDateTime(2025, 3, 4, 10, 20, 30, 0);
  n.Competencia = vero::rtl::EncodeDate(2025, 3, 4);
  n.verAplic = "Vero 1.0";
  n.tpEmit = TtpEmit::tePrestador;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "06157250000116";
  n.OptanteSN = TOptanteSN::osnNaoOptante;
  TDadosServico& s = n.Servico;
  s.CodigoMunicipio = "3550308";
  s.ItemListaServico = "01.01.01";
  s.CodigoNBS = "123456789";
  s.Discriminacao = "Servico";
  s.Valores.ValorServicos = 1000;
  s.Valores.tribMun.tribISSQN = TtribISSQN::tiOperacaoTributavel;
  s.Valores.tribMun.tpRetISSQN = TtpRetISSQN::trNaoRetido;
  s.Valores.totTrib.indTotTrib = TindTotTrib::indNao;
}

void Grupos(TNFSe& n) {
  n.chNFSeRej = std::string(50, '3');
  TComExterior& c = n.Servico.ComExterior;
  c.mdPrestacao = TmdPrestacao::mpTransfronteirico;
  c.vincPrest = TvincPrest::vpControlada;
  c.tpMoeda = 220;
  c.vServMoeda = 180.5;
  c.mecAFComexP = TmecAFComexP::mapsNenhum;
  c.mecAFComexT = TmecAFComexT::matsNenhum;
  c.movTempBens = TMovTempBens::mtNao;
  c.nDI = "DI123";
  c.mdic = 1;
  n.ConstrucaoCivil.CodigoObra = "OBRA-12";
  n.ConstrucaoCivil.inscImobFisc = "IMOB9";
  TEvento& e = n.Servico.Evento;
  e.xNome = "Feira de tecnologia";
  e.dtIni = vero::rtl::EncodeDate(2025, 3, 10);
  e.dtFim = vero::rtl::EncodeDate(2025, 3, 12);
  e.Endereco.CEP = "01001000";
  e.Endereco.Endereco = "Praca da Se";
  e.Endereco.Numero = "1";
  e.Endereco.Bairro = "Se";
  TExplRod& r = n.Servico.ExplRod;
  r.categVeic = TcategVeic::cvCaminhao;
  r.nEixos = 3;
  r.rodagem = Trodagem::trDupla;
  r.sentido = "12";
  r.placa = "ABC1234";
  r.codAcessoPed = "PED0123456";
  r.codContrato = "CT01";
  TinfoCompl& i = n.Servico.infoCompl;
  i.idDocTec = "ART-555";
  i.docRef = "Contrato 9";
  i.xPed = "PED-42";
  i.gItemPed.New()->xItemPed = "1";
  i.gItemPed.New()->xItemPed = "2";
  i.xInfComp = "Entrega em duas etapas";
  TDocDeducaoCollectionItem& d1 = *n.Servico.Valores.DocDeducao.New();
  d1.chNFe = std::string(44, '5');
  d1.tpDedRed = TtpDedRed::drMateriais;
  d1.dtEmiDoc = vero::rtl::EncodeDate(2025, 2, 1);
  d1.vDedutivelRedutivel = 300;
  d1.vDeducaoReducao = 250;
  TDocDeducaoCollectionItem& d2 = *n.Servico.Valores.DocDeducao.New();
  d2.NFSeMun.cMunNFSeMun = "3550308";
  d2.NFSeMun.nNFSeMun = "000000000001234";
  d2.NFSeMun.cVerifNFSeMun = "AB12CD";
  d2.tpDedRed = TtpDedRed::drOutrasDeducoes;
  d2.xDescOutDed = "Locacao de andaimes";
  d2.dtEmiDoc = vero::rtl::EncodeDate(2025, 2, 2);
  d2.vDedutivelRedutivel = 100;
  d2.vDeducaoReducao = 100;
  d2.fornec.Identificacao.CNPJCPF = "11222333000181";
  d2.fornec.RazaoSocial = "Andaimes Ltda";
}

struct TCaso {
  TVersaoNFSe versao;
  std::vector<std::string> trechos;  // in the written DPS
  std::vector<std::string> ausentes;
};

class PadraoNacionalGrupos : public ::testing::TestWithParam<TCaso> {
 protected:
  std::string Escrever(TNFSe& nota) {
    nfse.Configuracoes().Geral().SetVersao(GetParam().versao);
    nfse.Configuracoes().Geral().SetCodigoMunicipio(0);
    auto p = TVozuNFSeXProvider::Criar<TVozuNFSeProviderPadraoNacional>(&nfse);
    std::string xml, alertas;
    p->GerarXml(nota, xml, alertas);
    provedor = std::move(p);
    return xml;
  }
  TVozuNFSeX nfse;
  std::unique_ptr<TVozuNFSeProviderPadraoNacional> provedor;
};

TEST_P(PadraoNacionalGrupos, TodosOsGruposPassamNoEsquemaEReleem) {
  const TCaso& c = GetParam();
  TNFSe nota;
  Basica(nota);
  nota.cLocEmi = "3550308";
  Grupos(nota);
  const std::string xml = Escrever(nota);
  EXPECT_EQ(Esquema(xml, c.versao), "");
  for (const std::string& t : c.trechos) EXPECT_NE(xml.find(t), std::string::npos) << t << "\n" << xml;
  for (const std::string& t : c.ausentes) EXPECT_EQ(xml.find(t), std::string::npos) << t << "\n" << xml;

  TNFSe lida;
  auto r = TNFSeRClass::Criar<TNFSeR_PadraoNacional>(*provedor);
  r->NFSe = &lida;
  r->SetArquivo(xml);
  ASSERT_TRUE(r->LerXml());
  const TDadosServico& s = lida.Servico;
  EXPECT_EQ(s.ComExterior.tpMoeda, 220);
  EXPECT_EQ(s.ComExterior.vServMoeda, 180.5);
  EXPECT_EQ(s.ComExterior.mdPrestacao, TmdPrestacao::mpTransfronteirico);
  EXPECT_EQ(s.ComExterior.nDI, "DI123");
  EXPECT_EQ(lida.ConstrucaoCivil.CodigoObra, "OBRA-12");
  EXPECT_EQ(s.Evento.xNome, "Feira de tecnologia");
  EXPECT_EQ(s.Evento.dtFim, vero::rtl::EncodeDate(2025, 3, 12));
  EXPECT_EQ(s.Evento.Endereco.Endereco, "Praca da Se");
  EXPECT_EQ(s.ExplRod.placa, "ABC1234");
  EXPECT_EQ(s.ExplRod.nEixos, 3);
  EXPECT_EQ(s.ExplRod.rodagem, Trodagem::trDupla);
  EXPECT_EQ(s.infoCompl.idDocTec, "ART-555");
  EXPECT_EQ(s.infoCompl.xInfComp, "Entrega em duas etapas");
  const auto& docs = s.Valores.DocDeducao;
  ASSERT_EQ(docs.Count(), 2);
  EXPECT_EQ(docs.Items(0)->chNFe, std::string(44, '5'));
  EXPECT_EQ(docs.Items(0)->tpDedRed, TtpDedRed::drMateriais);
  EXPECT_EQ(docs.Items(0)->vDeducaoReducao, 250);
  EXPECT_EQ(docs.Items(1)->NFSeMun.nNFSeMun, "000000000001234");
  EXPECT_EQ(docs.Items(1)->tpDedRed, TtpDedRed::drOutrasDeducoes);
  EXPECT_EQ(docs.Items(1)->fornec.RazaoSocial, "Andaimes Ltda");
  if (c.versao == TVersaoNFSe::ve101) {
    EXPECT_EQ(lida.chNFSeRej, std::string(50, '3'));
    EXPECT_EQ(lida.ConstrucaoCivil.inscImobFisc, "IMOB9");
    EXPECT_EQ(s.infoCompl.xPed, "PED-42");
    ASSERT_EQ(s.infoCompl.gItemPed.Count(), 2);
    EXPECT_EQ(s.infoCompl.gItemPed.Items(1)->xItemPed, "2");
  }
}

TEST_P(PadraoNacionalGrupos, DeducaoPorPercentualOuValorEObraPorEndereco) {
  const TCaso& c = GetParam();
  struct TDed {
    double percentual, valor;
    std::string trecho;
  };
  for (const TDed& d : std::vector<TDed>{{12.5, 0, "<vDedRed><pDR>12.50</pDR></vDedRed>"},
                                         {0, 80, "<vDedRed><vDR>80.00</vDR></vDedRed>"}}) {
    SCOPED_TRACE(d.trecho);
    TNFSe nota;
    Basica(nota);
    // No place of issue (a note read from INI): the configured city.
    nfse.Configuracoes().Geral().SetCodigoMunicipio(0);
    nota.Servico.Valores.AliquotaDeducoes = d.percentual;
    nota.Servico.Valores.ValorDeducoes = d.valor;
    nota.ConstrucaoCivil.Endereco.CEP = "01001000";
    nota.ConstrucaoCivil.Endereco.Endereco = "Rua da Obra";
    nota.ConstrucaoCivil.Endereco.Numero = "5";
    nota.ConstrucaoCivil.Endereco.Bairro = "Centro";
    nfse.Configuracoes().Geral().SetVersao(c.versao);
    auto p = TVozuNFSeXProvider::Criar<TVozuNFSeProviderPadraoNacional>(&nfse);
    auto w = p->CriarGeradorXml(nota);
    auto* nacional = static_cast<TNFSeW_PadraoNacional*>(w.get());
    nacional->VersaoNFSe = c.versao;
    nacional->CodigoMunicipio = 3304557;
    ASSERT_TRUE(nacional->GerarXml());
    const std::string xml = nacional->Document().SaveToXml();
    EXPECT_EQ(Esquema(xml, c.versao), "");
    EXPECT_NE(xml.find(d.trecho), std::string::npos) << xml;
    EXPECT_NE(xml.find("<obra><end><CEP>01001000</CEP><xLgr>Rua da Obra</xLgr><nro>5</nro><xBairro>Centro</xBairro>"
                       "</end></obra>"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<cLocEmi>3304557</cLocEmi>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("Id=\"DPS3304557"), std::string::npos) << xml;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Versoes, PadraoNacionalGrupos,
    ::testing::Values(
        TCaso{TVersaoNFSe::ve100,
              {"<comExt><mdPrestacao>1</mdPrestacao><vincPrest>1</vincPrest><tpMoeda>220</tpMoeda>"
               "<vServMoeda>180.50</vServMoeda><mecAFComexP>01</mecAFComexP><mecAFComexT>01</mecAFComexT>"
               "<movTempBens>1</movTempBens><nDI>DI123</nDI><mdic>1</mdic></comExt><obra><cObra>OBRA-12</cObra>"
               "</obra><atvEvento><desc>Feira de tecnologia</desc><dtIni>2025-03-10</dtIni><dtFim>2025-03-12</dtFim>"
               "<end><CEP>01001000</CEP>",
               "<explRod><categVeic>02</categVeic><nEixos>3</nEixos><rodagem>2</rodagem><sentido>12</sentido>"
               "<placa>ABC1234</placa><codAcessoPed>PED0123456</codAcessoPed><codContrato>CT01</codContrato>"
               "</explRod><infoCompl><idDocTec>ART-555</idDocTec><docRef>Contrato 9</docRef><xInfComp>",
               "<vDedRed><documentos><docDedRed><chNFe>"},
              {"chNFSeRej", "inscImobFisc", "xPed", "gItemPed"}},
        TCaso{TVersaoNFSe::ve101,
              {"<chNFSeRej>33333333333333333333333333333333333333333333333333</chNFSeRej><cLocEmi>",
               "<obra><inscImobFisc>IMOB9</inscImobFisc><cObra>OBRA-12</cObra></obra><atvEvento><xNome>Feira",
               "<infoCompl><idDocTec>ART-555</idDocTec><docRef>Contrato 9</docRef><xPed>PED-42</xPed><gItemPed>"
               "<xItemPed>1</xItemPed><xItemPed>2</xItemPed></gItemPed><xInfComp>",
               "<docDedRed><NFSeMun><cMunNFSeMun>3550308</cMunNFSeMun>"},
              {"<desc>"}}),
    [](const auto& i) { return i.param.versao == TVersaoNFSe::ve100 ? "v100" : "v101"; });

}  // namespace
}  // namespace vero::documents::nfse::testes
