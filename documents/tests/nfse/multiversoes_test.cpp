// The SimplISS, Tiplan, WebISS, Abaco, Pronim and SilTecnologia layouts:
// SimplISS's items inside Servico and their INI keys, its 2.03 reader's
// other information; Tiplan 2.03's Servico order (judged by xmllint
// against the provider's schema), PIS/COFINS and IBS/CBS groups; WebISS
// 2.02's IBS/CBS groups written and read; Abaco's Id; Pronim 2.02's
// switches; SilTecnologia's NFS-e document and national address.

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/nfse/LeiautesPorNome.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using Fam = TFamiliaLeiaute;

const std::string kNameSpace = "http://www.abrasf.org.br/nfse.xsd";
const std::string kXsdTiplan =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/TIPLAN/nfse_v2-03.xsd";

class TProvedorV2 : public TProvedorABRASF {
 public:
  explicit TProvedorV2(const std::string& parametros = "") : TProvedorABRASF(kNameSpace) {
    Geral.NomeAtributoId = "Id";
    Geral.Params.SetParams(parametros);
  }
};

void Preencher(TNFSe& n) {
  n.IdentificacaoRps.Numero = "RP-45";
  n.IdentificacaoRps.Serie = "A";
  n.DataEmissao = vero::rtl::EncodeDateTime(2025, 4, 5, 9, 0, 0, 0);
  n.Competencia = EncodeDate(2025, 4, 5);
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "123";
  TDadosServico& s = n.Servico;
  s.ItemListaServico = "0107";
  s.Discriminacao = "Suporte";
  s.CodigoMunicipio = "3301702";
  s.Valores.ValorServicos = 100;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "12345678909";
  t.RazaoSocial = "Tomador";
  t.Endereco.Endereco = "Rua A";
  t.Endereco.Numero = "1";
  t.Endereco.Bairro = "Centro";
  t.Endereco.CodigoMunicipio = "3301702";
  t.Endereco.UF = "RJ";
  t.Endereco.CEP = "25000000";
  t.Endereco.CodigoPais = 1058;
}

void Itens(TNFSe& n, int quantos) {
  for (int i = 1; i <= quantos; ++i) {
    TItemServicoCollectionItem* it = n.Servico.ItemServico.New();
    it->Descricao = "Item " + std::to_string(i);
    it->Quantidade = i;
    it->ValorUnitario = 10.5;
  }
}

size_t Contar(const std::string& texto, const std::string& trecho) {
  size_t n = 0;
  for (size_t i = texto.find(trecho); i != std::string::npos; i = texto.find(trecho, i + 1)) ++n;
  return n;
}

TEST(SimplISS, ItemsInsideServicoWithTheListSizeAlert) {
  const struct {
    int itens;
    size_t esperados;
    bool alerta;
  } casos[] = {{0, 0, false}, {2, 2, false}, {1000, 1000, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.itens);
    TProvedorV2 p;
    TNFSe n;
    Preencher(n);
    Itens(n, c.itens);
    std::string alertas;
    // The elements without the row's prefix "nfse:".
    const std::string rps = vero::rtl::StringReplace(EscreverPorNome(p, Fam::ABRASFv1, "TNFSeW_SimplISS", n, &alertas),
                                                     "nfse:", "", vero::rtl::rfReplaceAll);
    EXPECT_EQ(Contar(rps, "<ItensServico>"), c.esperados);
    EXPECT_EQ(alertas.find("Máximo 999") != std::string::npos, c.alerta) << alertas.substr(0, 300);
    if (c.itens == 2) {
      EXPECT_NE(rps.find("</CodigoMunicipio><ItensServico><Descricao>Item 1</Descricao><Quantidade>1.00</Quantidade>"
                         "<ValorUnitario>10.50</ValorUnitario></ItensServico>"),
                std::string::npos)
          << rps;
    }
  }
}

TEST(SimplISS, IniItemsHoldTheirThreeKeysAndStopAtTheFirstGap) {
  TProvedorV2 p;
  TNFSe n;
  Preencher(n);
  Itens(n, 3);
  n.Servico.ItemServico.Items(0)->Descricao = "linha um\r\nlinha dois";
  n.Servico.ItemServico.Items(0)->Aliquota = 2;
  const std::string ini = IniPorNome(p, Fam::ABRASFv1, "TNFSeW_SimplISS", n);
  EXPECT_NE(ini.find("[Itens001]\r\nDescricao=linha um;linha dois\r\nQuantidade=1\r\nValorUnitario=10,5\r\n\r\n"),
            std::string::npos)
      << ini;
  TNFSe lida;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv1, "TNFSeR_SimplISS", ini, lida, true));
  ASSERT_EQ(lida.Servico.ItemServico.Count(), 3);
  EXPECT_EQ(lida.Servico.ItemServico.Items(0)->Descricao, "linha um\r\nlinha dois");
  EXPECT_DOUBLE_EQ(lida.Servico.ItemServico.Items(2)->Quantidade, 3);
  std::string lacuna = ini;
  lacuna.replace(lacuna.find("[Itens002]"), 10, "[Itens009]");
  TNFSe um;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv1, "TNFSeR_SimplISS", lacuna, um, true));
  EXPECT_EQ(um.Servico.ItemServico.Count(), 1);
}

// Quantity and unit value that are no number read as 0, "." and ","
// both separate decimals; the reading goes on.
TEST(SimplISS, IniItemAmountsThatAreNoNumberReadAsZero) {
  const struct {
    const char* chave;
    const char* texto;
    double valor;
  } casos[] = {
      {"Quantidade", "dois", 0},       {"Quantidade", "", 0},          {"Quantidade", "2,5", 2.5},
      {"Quantidade", "2.5", 2.5},      {"Quantidade", "1.000,25", 1000.25}, {"ValorUnitario", "abc", 0},
      {"ValorUnitario", "", 0},        {"ValorUnitario", "10,75", 10.75}, {"ValorUnitario", "1,234.5", 1234.5},
      {"ValorUnitario", " 3 ", 3},     {"ValorUnitario", "3x", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.chave) + "=" + c.texto);
    TProvedorV2 p;
    TNFSe n;
    const std::string outra = std::string(c.chave) == "Quantidade" ? "ValorUnitario" : "Quantidade";
    const std::string ini = "[Itens001]\r\nDescricao=um\r\n" + std::string(c.chave) + "=" + c.texto + "\r\n" +
                            outra + "=4\r\n[Itens002]\r\nDescricao=dois\r\nQuantidade=1\r\n";
    ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv1, "TNFSeR_SimplISS", ini, n, true));
    ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
    const TItemServicoCollectionItem& it = *n.Servico.ItemServico.Items(0);
    EXPECT_DOUBLE_EQ(std::string(c.chave) == "Quantidade" ? it.Quantidade : it.ValorUnitario, c.valor);
    EXPECT_DOUBLE_EQ(std::string(c.chave) == "Quantidade" ? it.ValorUnitario : it.Quantidade, 4);
  }
}

// A section with no description is still an item: only a missing section
// ends the list.
TEST(SimplISS, IniItemWithoutDescriptionIsStillRead) {
  TProvedorV2 p;
  TNFSe n;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv1, "TNFSeR_SimplISS",
                         "[Itens001]\r\nQuantidade=2\r\n[Itens002]\r\nDescricao=b\r\nValorUnitario=1\r\n", n, true));
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  EXPECT_DOUBLE_EQ(n.Servico.ItemServico.Items(0)->Quantidade, 2);
  EXPECT_EQ(n.Servico.ItemServico.Items(1)->Descricao, "b");
}

TEST(SimplISS203, OtherInformationFromServicoWithItsLineBreaks) {
  const std::string nfse =
      "<CompNfse xmlns=\"" + kNameSpace +
      "\"><Nfse><InfNfse><Numero>1</Numero>%OUTRAS%<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico>"
      "<Servico><OutrasInformacoes>primeira&lt;br&gt;segunda</OutrasInformacoes></Servico>"
      "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse></CompNfse>";
  TProvedorV2 p;
  TNFSe n;
  std::string sem = nfse;
  sem.replace(sem.find("%OUTRAS%"), 8, "");
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_SimplISS203", sem, n));
  EXPECT_EQ(n.OutrasInformacoes, "primeira\r\nsegunda");
  TNFSe com;
  std::string comOutras = nfse;
  comOutras.replace(comOutras.find("%OUTRAS%"), 8, "<OutrasInformacoes>da nota</OutrasInformacoes>");
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_SimplISS203", comOutras, com));
  EXPECT_EQ(com.OutrasInformacoes, "da nota");
}

struct Caso {
  const char* caso;
  const char* classe;
  void (*preparar)(TNFSe&);
  const char* presente;
  const char* ausente;
};

TEST(Tiplan203AndWebISS202, GroupsDecidedByTheNote) {
  const Caso casos[] = {
      {"Tiplan CST 01", "TNFSeW_Tiplan203",
       [](TNFSe& n) {
         n.Servico.Valores.tribFed.CST = TCST::cst01;
         n.Servico.Valores.AliquotaPis = 0.65;
         n.Servico.Valores.AliquotaCofins = 3;
       },
       "<SituacaoTributariaPISCOFINS>01</SituacaoTributariaPISCOFINS><AliquotaPis>0.65</AliquotaPis>"
       "<AliquotaCofins>3.00</AliquotaCofins></Valores>",
       "<IBSCBS>"},
      {"Tiplan CST 08", "TNFSeW_Tiplan203",
       [](TNFSe& n) {
         n.Servico.Valores.tribFed.CST = TCST::cst08;
         n.Servico.Valores.AliquotaPis = 0.65;
       },
       "</Valores>", "SituacaoTributariaPISCOFINS"},
      {"Tiplan NBS com pontos", "TNFSeW_Tiplan203", [](TNFSe& n) { n.Servico.CodigoNBS = "1.0101.10.00"; },
       "<CodigoNbs>101011000</CodigoNbs><Discriminacao>", "<IBSCBS>"},
      {"Tiplan IBS/CBS", "TNFSeW_Tiplan203",
       [](TNFSe& n) {
         n.IBSCBS.cIndOp = "020101";
         n.IBSCBS.ConsumoPessoal = TIndicador::tiNao;
         n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
         n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
       },
       "<IBSCBS><OperacaoUsoConsumoPessoal>0</OperacaoUsoConsumoPessoal><Operacao>020101</Operacao>"
       "<ValoresTributos><SituacaoTributaria>000</SituacaoTributaria><ClassificacaoTributaria>000001"
       "</ClassificacaoTributaria></ValoresTributos></IBSCBS></Servico>",
       "never"},
      {"Tiplan declaração no espaço ABRASF", "TNFSeW_Tiplan203", [](TNFSe&) {},
       "<InfDeclaracaoPrestacaoServico xmlns=\"http://www.abrasf.org.br/nfse.xsd\"", "<IBSCBS>"},
      {"WebISS só o CST", "TNFSeW_WebISS202",
       [](TNFSe& n) { n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000; },
       "</IBSCBS></InfDeclaracaoPrestacaoServico>", "never"},
      {"WebISS sem IBS/CBS", "TNFSeW_WebISS202", [](TNFSe&) {}, "</InfDeclaracaoPrestacaoServico>", "<IBSCBS>"},
      {"WebISS optante", "TNFSeW_WebISS202", [](TNFSe& n) { n.OptanteSimplesNacional = TnfseSimNao::snSim; },
       "<Aliquota>", "<IBSCBS>"},
      {"Pronim retido fora do Simples", "TNFSeW_Pronim202",
       [](TNFSe& n) {
         n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
         n.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
       },
       "<ResponsavelRetencao>1</ResponsavelRetencao>", "CodigoPais"},
      {"Pronim não retido", "TNFSeW_Pronim202",
       [](TNFSe& n) { n.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador; }, "</Valores>",
       "ResponsavelRetencao"},
      {"Pronim tomador no exterior", "TNFSeW_Pronim202",
       [](TNFSe& n) {
         n.Tomador.Endereco.CodigoMunicipio = "9999999";
         n.Tomador.Endereco.CodigoPais = 1600;
       },
       "<CodigoPais>1600</CodigoPais>", "<Aliquota>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorV2 p;
    TNFSe n;
    Preencher(n);
    c.preparar(n);
    const std::string rps = EscreverPorNome(p, Fam::ABRASFv2, c.classe, n, nullptr, TVersaoNFSe::ve203);
    EXPECT_NE(rps.find(c.presente), std::string::npos) << rps;
    EXPECT_EQ(rps.find(c.ausente), std::string::npos) << rps;
  }
  // Withheld: the rate is written even when it is 0.
  TProvedorV2 p;
  TNFSe n;
  Preencher(n);
  n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
  EXPECT_NE(EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_Pronim202", n, nullptr, TVersaoNFSe::ve203).find("<Aliquota>"),
            std::string::npos);
}

TEST(Tiplan203, RpsPassesTheProviderSchema) {
  TProvedorV2 p;
  TNFSe n;
  Preencher(n);
  n.Servico.CodigoNBS = "101011000";
  n.Servico.Valores.tribFed.CST = TCST::cst01;
  std::string rps = EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_Tiplan203", n, nullptr, TVersaoNFSe::ve203);
  // The schema has no PIS/COFINS situation and rates at the end of Valores:
  // the layout's own.
  EXPECT_NE(rps.find("<SituacaoTributariaPISCOFINS>"), std::string::npos);
  n.Servico.Valores.tribFed.CST = TCST::cstVazio;
  rps = EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_Tiplan203", n, nullptr, TVersaoNFSe::ve203);
  EXPECT_EQ(Esquema("<GerarNfseEnvio xmlns=\"" + kNameSpace + "\">" + rps + "</GerarNfseEnvio>", kXsdTiplan), "");
}

TEST(WebISS202, BothIbsCbsGroupsReadBack) {
  TProvedorV2 p;
  TNFSe n;
  Preencher(n);
  n.IBSCBS.dest.RazaoSocial = "Destinatario";
  n.IBSCBS.dest.CNPJCPF = "44555666000199";
  n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
  n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_WebISS202", n, nullptr, TVersaoNFSe::ve202);
  TNFSe lida;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_WebISS202", rps, lida));
  EXPECT_EQ(lida.IBSCBS.valores.trib.gIBSCBS.CST, TCSTIBSCBS::cst000);
  EXPECT_EQ(lida.IBSCBS.valores.trib.gIBSCBS.cClassTrib, "000001");
  TNFSe nota;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_WebISS202",
                         "<CompNfse xmlns=\"" + kNameSpace +
                             "\"><Nfse><InfNfse><Numero>2</Numero><IBSCBS><cLocalidadeIncid>3301702</cLocalidadeIncid>"
                             "<xLocalidadeIncid>Caxias</xLocalidadeIncid><pRedutor>2.00</pRedutor></IBSCBS>"
                             "</InfNfse></Nfse></CompNfse>",
                         nota));
  EXPECT_EQ(nota.infNFSe.IBSCBS.cLocalidadeIncid, 3301702);
}

TEST(Abaco, InfRpsIdWithoutPrefix) {
  TProvedorV2 p;
  TNFSe n;
  Preencher(n);
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv1, "TNFSeW_Abaco", n);
  EXPECT_NE(rps.find("<InfRps Id=\"45A\">"), std::string::npos) << rps;
}

TEST(SilTecnologiaAPIPropria, NfseDocumentAndCountryInTheNationalAddress) {
  const struct {
    const char* parametros;
    int32_t pais;
    const char* endNac;
  } casos[] = {
      {"GerarTag=cPais", 1058, "<endNac><cPais>BR</cPais><cMun>3301702</cMun><CEP>25000000</CEP></endNac>"},
      {"", 1058, "<endNac><cMun>3301702</cMun><CEP>25000000</CEP></endNac>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.parametros) + " " + std::to_string(c.pais));
    TProvedorV2 p(c.parametros);
    TNFSe n;
    Preencher(n);
    n.Tomador.Endereco.CodigoPais = c.pais;
    const std::string doc =
        EscreverPorNome(p, Fam::Proprio, "TNFSeW_SilTecnologiaAPIPropria", n, nullptr, TVersaoNFSe::ve100);
    EXPECT_EQ(doc.find("<NFSe "), 0u) << doc;
    EXPECT_NE(doc.find(c.endNac), std::string::npos) << doc;
  }
}

TEST(SilTecnologiaAPIPropria, IniIssuerFillsTheIssuerAndTheProvider) {
  TProvedorV2 p;
  TNFSe n;
  ASSERT_TRUE(LerPorNome(p, Fam::Proprio, "TNFSeR_SilTecnologiaAPIPropria",
                         "[IdentificacaoNFSe]\r\nTipoXML=NFSE\r\nNumero=5\r\n\r\n[Emitente]\r\nCNPJ=11222333000181\r\n"
                         "RazaoSocial=Emissora\r\nCodigoMunicipio=3301702\r\nxMunicipio=Caxias\r\n",
                         n, true));
  EXPECT_EQ(n.infNFSe.emit.Identificacao.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Emitente.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Emitente.RazaoSocial, "Emissora");
  EXPECT_EQ(n.Prestador.RazaoSocial, "Emissora");
  EXPECT_EQ(n.Emitente.Endereco.CodigoMunicipio, "3301702");
  EXPECT_EQ(n.Emitente.Endereco.xMunicipio, "");
}

// Every key of the section in each group it fills: the shared national
// reader fills the NFS-e's issuer and the provider, SilTecnologia's the
// note's issuer too; only the NFS-e's issuer keeps the city name.
TEST(SilTecnologiaAPIPropria, IniIssuerSectionKeyByKeyInEachGroup) {
  const std::string ini =
      "[IdentificacaoNFSe]\r\nTipoXML=NFSE\r\nNumero=5\r\n\r\n[Emitente]\r\nCNPJCPF=11222333000181\r\n"
      "InscricaoMunicipal=778\r\nRazaoSocial=Emissora\r\nNomeFantasia=Fantasia\r\nLogradouro=Rua B\r\n"
      "Numero=12\r\nComplemento=Sala 3\r\nBairro=Vila\r\nCodigoMunicipio=3301702\r\nCEP=25000111\r\n"
      "xMunicipio=Caxias\r\nUF=RJ\r\nTelefone=2133334444\r\nEmail=e@example.com\r\n";
  const struct {
    const char* classe;
    bool emitenteDaNota;
  } casos[] = {{"TNFSeR_SilTecnologiaAPIPropria", true}, {"TNFSeR_BethaAPIPropria", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.classe);
    TProvedorV2 p;
    TNFSe n;
    ASSERT_TRUE(LerPorNome(p, Fam::Proprio, c.classe, ini, n, true));
    const TDadosPessoa& e = n.infNFSe.emit;
    EXPECT_EQ(e.Identificacao.CNPJCPF + "|" + e.Identificacao.InscricaoMunicipal + "|" + e.RazaoSocial + "|" +
                  e.NomeFantasia + "|" + e.Endereco.Endereco + "|" + e.Endereco.Numero + "|" + e.Endereco.Complemento +
                  "|" + e.Endereco.Bairro + "|" + e.Endereco.CodigoMunicipio + "|" + e.Endereco.CEP + "|" +
                  e.Endereco.xMunicipio + "|" + e.Endereco.UF + "|" + e.Contato.Telefone + "|" + e.Contato.Email,
              "11222333000181|778|Emissora|Fantasia|Rua B|12|Sala 3|Vila|3301702|25000111|Caxias|RJ|2133334444|"
              "e@example.com");
    auto grupo = [](const TDadosPrestador& g) {
      return g.IdentificacaoPrestador.CNPJCPF + "|" + g.IdentificacaoPrestador.InscricaoMunicipal + "|" +
             g.RazaoSocial + "|" + g.NomeFantasia + "|" + g.Endereco.Endereco + "|" + g.Endereco.Numero + "|" +
             g.Endereco.Complemento + "|" + g.Endereco.Bairro + "|" + g.Endereco.CodigoMunicipio + "|" +
             g.Endereco.CEP + "|" + g.Endereco.xMunicipio + "|" + g.Endereco.UF + "|" + g.Contato.Telefone + "|" +
             g.Contato.Email;
    };
    const std::string cheio =
        "11222333000181|778|Emissora|Fantasia|Rua B|12|Sala 3|Vila|3301702|25000111||RJ|2133334444|e@example.com";
    EXPECT_EQ(grupo(n.Prestador), cheio);
    EXPECT_EQ(grupo(n.Emitente), c.emitenteDaNota ? cheio : "|||||||||||||");
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
