// The SigCorp layouts: the 2.03 reader's dates in the order the city's
// "FormatoData" names, the 2.04 Servico, works and NFS-e IBS/CBS groups
// (the provider publishes no schema: node checks), and the 2.04 reader's
// totals, access key and works read back.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/layouts/SigCorp/SigCorpReader.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using Fam = TFamiliaLeiaute;

const std::string kNameSpace = "http://www.abrasf.org.br/nfse.xsd";

class TProvedorSigCorp : public TProvedorABRASF {
 public:
  explicit TProvedorSigCorp(const std::string& parametros = "") : TProvedorABRASF(kNameSpace) {
    Geral.NomeAtributoId = "Id";
    Geral.Params.SetParams(parametros);
  }
};

std::string Nfse(const std::string& infNfse) {
  return "<CompNfse xmlns=\"" + kNameSpace + "\"><Nfse versao=\"2.03\"><InfNfse Id=\"n1\"><Numero>9</Numero>" + infNfse +
         "</InfNfse></Nfse></CompNfse>";
}

struct CasoData {
  const char* parametros;
  const char* texto;
  vero::rtl::TDateTime esperada;
};

TEST(SigCorp203, IssueDateReadInTheOrderTheCityNames) {
  const CasoData casos[] = {
      {"FormatoData=NFSeDDMMAAAA", "05/03/2024", EncodeDate(2024, 3, 5)},
      {"FormatoData=NFSeMMDDAAAA", "05/03/2024", EncodeDate(2024, 5, 3)},
      {"FormatoData=NFSeDDMMAAAA,NFSeMMDDAAAA", "05/03/2024", EncodeDate(2024, 5, 3)},
      {"", "2024/03/05", EncodeDate(2024, 3, 5)},
      // The RPS's word does not reach the NFS-e date.
      {"FormatoData=RpsDDMMAAAA", "2024/03/05", EncodeDate(2024, 3, 5)},
      {"", "05/03/2024", 0},
      {"", "0000/03/05", 0},
  };
  for (const CasoData& c : casos) {
    SCOPED_TRACE(std::string(c.parametros) + " " + c.texto);
    TProvedorSigCorp p(c.parametros);
    TNFSe n;
    ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_SigCorp203",
                           Nfse(std::string("<DataEmissao>") + c.texto + "</DataEmissao>"), n));
    EXPECT_DOUBLE_EQ(n.DataEmissao, c.esperada);
  }
}

TEST(SigCorp203, CancellationDateWithBothWordsTakesMonthFirst) {
  TProvedorSigCorp p("FormatoData=CancDDMMAAAA,CancMMDDAAAA,NFSeDDMMAAAA");
  TNFSeR_SigCorp203 r(p);
  TVozuXmlDocument d;
  d.LoadFromXml("<Confirmacao><DataHoraCancelamento>04/06/2024</DataHoraCancelamento></Confirmacao>");
  EXPECT_DOUBLE_EQ(r.LerDataHoraCancelamento(d.Root()), EncodeDate(2024, 4, 6));
}

void Preencher(TNFSe& n) {
  n.IdentificacaoRps.Numero = "44";
  n.IdentificacaoRps.Serie = "B";
  n.DataEmissao = vero::rtl::EncodeDateTime(2024, 10, 1, 9, 0, 0, 0);
  n.Competencia = EncodeDate(2024, 10, 1);
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "321";
  TDadosServico& s = n.Servico;
  s.ItemListaServico = "0702";
  s.Discriminacao = "Obra civil";
  s.CodigoMunicipio = "3303302";
  s.ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
  s.Valores.ValorServicos = 1000;
  s.Valores.ValorIss = 50;
  s.Valores.Aliquota = 5;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  s.Valores.RetidoPis = TnfseSimNao::snNao;
  s.Valores.RetidoCofins = TnfseSimNao::snSim;
  s.Valores.RetidoCsll = TnfseSimNao::snNao;
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "12345678909";
  t.RazaoSocial = "Tomador SigCorp";
  t.Endereco.Endereco = "Rua Um";
  t.Endereco.Numero = "1";
  t.Endereco.Bairro = "Centro";
  t.Endereco.CodigoMunicipio = "3303302";
  t.Endereco.UF = "RJ";
  t.Endereco.CEP = "24000000";
  TDadosConstrucaoCivil& c = n.ConstrucaoCivil;
  c.Endereco.Endereco = "Av. da Obra";
  c.Endereco.Numero = "500";
  c.Endereco.Bairro = "Icarai";
  c.Endereco.CEP = "24220000";
  n.infNFSe.IBSCBS.cLocalidadeIncid = 3303302;
  n.infNFSe.IBSCBS.pRedutor = 5;
}

struct CasoEscrita {
  const char* caso;
  void (*preparar)(TNFSe&);
  const char* presente;
  const char* ausente;
};

TEST(SigCorp204, ServicoWorksAndIbsCbsGroupsOfItsOwn) {
  const CasoEscrita casos[] = {
      {"código da obra e endereço", [](TNFSe& n) { n.ConstrucaoCivil.CodigoObra = "OB-7"; },
       "<Obra><CodigoObra>OB-7</CodigoObra></Obra>", "EnderecoObra"},
      {"só o endereço", [](TNFSe& n) { n.ConstrucaoCivil.Art = "ART1"; },
       "<Obra><EnderecoObra><Logradouro>Av. da Obra</Logradouro><Numero>500</Numero><Bairro>Icarai</Bairro>"
       "<Cep>24220000</Cep></EnderecoObra></Obra>",
       "ART1"},
      {"sem obra", [](TNFSe& n) { n.ConstrucaoCivil = TDadosConstrucaoCivil(); }, "</TomadorServico><OptanteSimplesNacional>",
       "<Obra>"},
      {"NBS duas vezes", [](TNFSe& n) { n.Servico.CodigoNBS = "101011000"; },
       "<CodigoNbs>101011000</CodigoNbs><Discriminacao>", "ConstrucaoCivil"},
      {"retenções federais", [](TNFSe&) {},
       "<IssRetido>2</IssRetido><PisRetido>2</PisRetido><CofinsRetido>1</CofinsRetido><CsllRetido>2</CsllRetido>"
       "<ResponsavelRetencao>",
       "CodigoServicoNacional"},
      {"grupo IBS/CBS da NFS-e ao fim", [](TNFSe&) {},
       "<IBSCBS><cLocalidadeIncid>3303302</cLocalidadeIncid>", "<InfAdicional>"},
  };
  for (const CasoEscrita& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorSigCorp p;
    TNFSe n;
    Preencher(n);
    c.preparar(n);
    const std::string rps = EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_SigCorp204", n, nullptr, TVersaoNFSe::ve204);
    EXPECT_NE(rps.find(c.presente), std::string::npos) << rps;
    EXPECT_EQ(rps.find(c.ausente), std::string::npos) << rps;
  }
  TProvedorSigCorp p;
  TNFSe n;
  Preencher(n);
  n.Servico.CodigoNBS = "101011000";
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_SigCorp204", n, nullptr, TVersaoNFSe::ve204);
  // cNBS closes the Servico group.
  EXPECT_NE(rps.find("<cNBS>101011000</cNBS></Servico>"), std::string::npos) << rps;
  EXPECT_NE(rps.find("</IBSCBS></InfDeclaracaoPrestacaoServico>"), std::string::npos) << rps;
}

TEST(SigCorp204, RpsWrittenReadAndWrittenAgainUnchanged) {
  TProvedorSigCorp p;
  TNFSe n;
  Preencher(n);
  n.Servico.CodigoNBS = "101011000";
  const std::string rps = EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_SigCorp204", n, nullptr, TVersaoNFSe::ve204);
  TNFSe lida;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_SigCorp204", rps, lida));
  EXPECT_EQ(lida.ConstrucaoCivil.Endereco.Endereco, "Av. da Obra");
  EXPECT_EQ(lida.ConstrucaoCivil.Endereco.CEP, "24220000");
  EXPECT_EQ(lida.infNFSe.IBSCBS.cLocalidadeIncid, 3303302);
  EXPECT_DOUBLE_EQ(lida.infNFSe.IBSCBS.pRedutor, 5);
  EXPECT_EQ(lida.Servico.CodigoNBS, "101011000");
  EXPECT_EQ(lida.Servico.Valores.RetidoCofins, TnfseSimNao::snSim);
  // The reader takes the PIS and COFINS flags only: CSLL comes back as
  // the first value.
  EXPECT_EQ(Diferencas(rps, EscreverPorNome(p, Fam::ABRASFv2, "TNFSeW_SigCorp204", lida, nullptr, TVersaoNFSe::ve204)),
            (std::vector<std::string>{"-<CsllRetido>2</CsllRetido>", "+<CsllRetido>1</CsllRetido>"}));
}

TEST(SigCorp204, NfseTotalsAccessKeyAndCodes) {
  const std::string declaracao =
      "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico><Servico><Valores>"
      "<ValorServicos>1000.00</ValorServicos><ValorPis>10.00</ValorPis><ValorIss>50.00</ValorIss>"
      "<ValorTTS>3.00</ValorTTS></Valores><IssRetido>1</IssRetido><ItemListaServico>0702</ItemListaServico>"
      "<CodigoNbs>111111111</CodigoNbs><Discriminacao>a;b</Discriminacao><CodigoMunicipio></CodigoMunicipio>"
      "<MunicipioPrestacaoServico>3303302</MunicipioPrestacaoServico></Servico>"
      "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico>";
  TProvedorSigCorp p;
  TNFSe n;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_SigCorp204", Nfse(declaracao), n));
  const TValores& v = n.Servico.Valores;
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(v.ValorIssRetido, 50);
  EXPECT_DOUBLE_EQ(v.ValorIss, 0);
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 10);
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 940);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 1003);
  EXPECT_EQ(n.ChaveAcesso, "");
  // cNBS absent: the code read from CodigoNbs gives way to the empty text.
  EXPECT_EQ(n.Servico.CodigoNBS, "");
  EXPECT_EQ(n.Servico.CodigoMunicipio, "");
  EXPECT_EQ(n.Servico.Discriminacao, "a\r\nb");
  TNFSe comChave;
  ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, "TNFSeR_SigCorp204",
                         Nfse("<ChaveAcesso>33033022XYZ</ChaveAcesso>" + declaracao), comChave));
  EXPECT_EQ(comChave.ChaveAcesso, "33033022XYZ");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
