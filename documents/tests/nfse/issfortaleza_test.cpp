// The ISSFortaleza layout: its RPS groups (NBS code, building site's
// address, events, export) and its own IbsCbs group, written, read and
// written again (compared after canonicalisation, the differences
// listed), and the cases where a group or a choice of element depends on
// the data.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/layouts/ISSFortaleza/ISSFortalezaReader.h"
#include "documents/nfse/layouts/ISSFortaleza/ISSFortalezaWriter.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;

void PreencherNota(TNFSe& n) {
  n.IdentificacaoRps.Numero = "31";
  n.IdentificacaoRps.Serie = "E";
  n.DataEmissao = EncodeDate(2025, 3, 1);
  n.NaturezaOperacao = TnfseNaturezaOperacao::no1;
  n.Servico.ItemListaServico = "1201";
  n.Servico.Discriminacao = "Show de abertura";
  n.Servico.CodigoMunicipio = "2304400";
  n.Servico.Valores.ValorServicos = 2000;
  n.Servico.Valores.Aliquota = 5;
  n.Servico.Valores.ValorLiquidoNfse = 2000;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "4321";
  n.Tomador.IdentificacaoTomador.CNPJCPF = "44555666000199";
  n.Tomador.RazaoSocial = "Produtora Ltda";
}

void PreencherGrupos(TNFSe& n) {
  n.Servico.CodigoNBS = "123456789";
  n.ConstrucaoCivil.CodigoObra = "OB1";
  n.ConstrucaoCivil.Art = "ART1";
  n.ConstrucaoCivil.Endereco.Endereco = "Rua da Obra";
  n.ConstrucaoCivil.Endereco.CEP = "60000000";
  TEvento& e = n.Servico.Evento;
  e.xNome = "Festival";
  e.dtIni = EncodeDate(2025, 3, 1);
  e.dtFim = EncodeDate(2025, 3, 3);
  e.idAtvEvt = "EV-9";
  e.Endereco.Endereco = "Praia";
  e.Endereco.Numero = "s/n";
  e.Endereco.Bairro = "Meireles";
  e.Endereco.CodigoMunicipio = "2304400";
  e.Endereco.UF = "CE";
  e.Endereco.CEP = "60165000";
  TComExterior& c = n.Servico.ComExterior;
  c.tpMoeda = 790;  // the real, ISO 986
  c.vServMoeda = 80;
  c.mdic = 1;
  TIBSCBSDPS& g = n.IBSCBS;
  g.cIndOp = "100301";
  for (const char* chave : {"1", "2", "3"}) g.gRefNFSe.New()->refNFSe = std::string(49, '2') + chave;
  g.dest.RazaoSocial = "Destinatario";
  g.dest.CNPJCPF = "44555666000199";
  g.dest.NIF = "ignorado";
  g.dest.Endereco.Logradouro = "Av. Beira Mar";
  g.dest.Endereco.Numero = "100";
  g.dest.Endereco.Bairro = "Iracema";
  g.dest.Endereco.endNac.CodigoMunicipio = 2304400;
  g.dest.Endereco.endNac.UF = "CE";
  g.dest.Endereco.endNac.CEP = "60060000";
  g.dest.Telefone = "(85) 3333-0000";
  g.imovel.Endereco.Logradouro = "Rua do Imovel";
  g.imovel.Endereco.Numero = "7";
  g.imovel.Endereco.Bairro = "Centro";
  g.imovel.Endereco.CodigoMunicipio = 2304400;
  g.imovel.Endereco.UF = "CE";
  g.imovel.Endereco.CEP = "60010000";
  TdocumentosCollectionItem& d1 = *g.valores.gReeRepRes.documentos.New();
  d1.dFeNacional.chaveDFe = std::string(44, '3');
  d1.docFiscalOutro.cMunDocFiscal = 2304400;
  d1.dtEmiDoc = EncodeDate(2025, 2, 1);
  d1.dtCompDoc = EncodeDate(2025, 2, 1);
  d1.vlrReeRepRes = 10;
  TdocumentosCollectionItem& d2 = *g.valores.gReeRepRes.documentos.New();
  d2.docOutro.nDoc = "REC-1";
  d2.docOutro.xDoc = "Recibo";
  d2.fornec.CNPJCPF = "12345678909";
  d2.fornec.xNome = "Fornecedor";
  d2.dtEmiDoc = EncodeDate(2025, 2, 10);
  d2.dtCompDoc = EncodeDate(2025, 2, 10);
  d2.vlrReeRepRes = 20.5;
  TgIBSCBS& t = g.valores.trib.gIBSCBS;
  t.CST = TCSTIBSCBS::cst200;
  t.cClassTrib = "200001";
  t.gTribRegular.CSTReg = TCSTIBSCBS::cst000;
  t.gTribRegular.cClassTribReg = "000001";
  t.gDif.pDifUF = 10;
}

std::unique_ptr<TNFSeW_ISSFortaleza> Escritor(TProvedorABRASF& p, TNFSe& n) {
  auto w = TNFSeWClass::Criar<TNFSeW_ISSFortaleza>(p);
  w->NFSe = &n;
  EXPECT_TRUE(w->GerarXml());
  return w;
}

std::string Escrever(TProvedorABRASF& p, TNFSe& n) {
  const std::string xml = Escritor(p, n)->Document().SaveToXml();
  const auto fim = xml.find("?>");
  return fim == std::string::npos ? xml : xml.substr(fim + 2);
}

void Ler(TProvedorABRASF& p, const std::string& xml, TNFSe& n) {
  auto r = TNFSeRClass::Criar<TNFSeR_ISSFortaleza>(p);
  r->NFSe = &n;
  r->SetArquivo(xml);
  ASSERT_TRUE(r->LerXml());
}

TEST(ISSFortaleza, GroupsWrittenReadAndWrittenAgain) {
  TProvedorABRASF p;
  TNFSe n;
  PreencherNota(n);
  PreencherGrupos(n);
  const std::string rps = Escrever(p, n);
  for (const char* trecho :
       {"<ns4:CodigoMunicipio>2304400</ns4:CodigoMunicipio><ns4:CodigoNbs>123456789</ns4:CodigoNbs></ns4:Servico>",
        "<ns4:Art>ART1</ns4:Art><ns4:Endereco><ns4:Endereco>Rua da Obra</ns4:Endereco><ns4:Cep>60000000</ns4:Cep>"
        "</ns4:Endereco></ns4:ConstrucaoCivil><ns4:Eventos><ns4:NomeEvento>Festival</ns4:NomeEvento>"
        "<ns4:DataInicioEvento>2025-03-01</ns4:DataInicioEvento><ns4:DataFimEvento>2025-03-03</ns4:DataFimEvento>",
        "<ns4:Exportacao><ns4:ModoPrestacao>",
        "<ns4:TipoMoeda>986</ns4:TipoMoeda><ns4:ValorServicoExportacao>80.00</ns4:ValorServicoExportacao>",
        "</ns4:Exportacao><ns4:IbsCbs>", "<GrupoNFSeReferenciada><ns4:ChaveNFSeReferenciada>",
        "<ns4:Destinatario><ns4:CpfCnpj><ns4:Cnpj>44555666000199</ns4:Cnpj></ns4:CpfCnpj><ns4:Nome>Destinatario",
        "<ns4:Cep>60060000</ns4:Cep></ns4:Endereco><ns4:Contato><ns4:Telefone>8533330000</ns4:Telefone>",
        "<ns4:Imovel><ns4:Endereco><ns4:Endereco>Rua do Imovel</ns4:Endereco>",
        "<ns4:Documentos><ns4:DocumentosFiscaisEletronicos><ns4:TipoChaveDFe>",
        "<ns4:Documentos><ns4:DocumentosOutro><ns4:NumeroDocumentoOutro>REC-1</ns4:NumeroDocumentoOutro>",
        "<ns4:Fornecedor><ns4:CpfCnpj><ns4:Cpf>12345678909</ns4:Cpf></ns4:CpfCnpj><ns4:Nome>Fornecedor",
        "<ns4:TributosIbsCbs><ns4:GrupoIbsCbs><ns4:CST>200</ns4:CST><ns4:CodigoClassTrib>200001",
        "<ns4:GrupoInfoTributacaoRegular><ns4:CodigoSitTribReg>000</ns4:CodigoSitTribReg>",
        "<ns4:GrupoDiferimento><ns4:PercentualDiferimentoIbsUf>10.00</ns4:PercentualDiferimentoIbsUf>",
        "</ns4:IbsCbs></ns4:InfRps>"}) {
    EXPECT_NE(rps.find(trecho), std::string::npos) << trecho << "\n" << rps;
  }
  EXPECT_EQ(rps.find("DocumentosFiscaisOutro"), std::string::npos) << rps;
  EXPECT_EQ(rps.find("<ns4:Nif>"), std::string::npos) << rps;

  TNFSe lida;
  Ler(p, rps, lida);
  EXPECT_EQ(lida.IBSCBS.dest.CNPJCPF, "44555666000199");
  EXPECT_EQ(lida.IBSCBS.valores.gReeRepRes.documentos.Count(), 2);
  EXPECT_EQ(lida.IBSCBS.valores.gReeRepRes.documentos.Items(1)->fornec.CNPJCPF, "12345678909");
  EXPECT_DOUBLE_EQ(lida.IBSCBS.valores.gReeRepRes.documentos.Items(1)->vlrReeRepRes, 20.5);
  EXPECT_EQ(lida.Servico.Evento.dtIni, EncodeDate(2025, 3, 1));
  EXPECT_EQ(lida.ConstrucaoCivil.Endereco.CEP, "60000000");
  // The export group is not read back.
  EXPECT_EQ(lida.Servico.ComExterior.tpMoeda, 0);
  lida.Servico.ComExterior = n.Servico.ComExterior;
  // Nor are the referenced keys: the writer gives them its prefix, the
  // reader takes them only without one.
  EXPECT_EQ(lida.IBSCBS.gRefNFSe.Count(), 0);
  std::vector<std::string> dif = Diferencas(rps, Escrever(p, lida));
  for (std::string& l : dif) l = l.substr(0, l.find('>') + 1);
  const std::vector<std::string> esperado = {"-<GrupoNFSeReferenciada>", "-<ns4:ChaveNFSeReferenciada>",
                                             "-<ns4:ChaveNFSeReferenciada>", "-<ns4:ChaveNFSeReferenciada>",
                                             "-</GrupoNFSeReferenciada>"};
  EXPECT_EQ(dif, esperado);
}

struct Caso {
  const char* caso;
  void (*preparar)(TNFSe&);
  const char* presente;
  const char* ausente;
};

TEST(ISSFortaleza, GroupsAndChoicesFollowTheData) {
  const Caso casos[] = {
      {"sem IBS/CBS",
       [](TNFSe& n) {
         n.IBSCBS.dest.RazaoSocial.clear();
         n.IBSCBS.imovel = TDadosimovel();
         n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cstNenhum;
       },
       "</ns4:Exportacao></ns4:InfRps>", "IbsCbs"},
      {"destinatário sem documento nem NIF",
       [](TNFSe& n) {
         n.IBSCBS.dest.CNPJCPF.clear();
         n.IBSCBS.dest.NIF.clear();
       },
       "<ns4:Destinatario><ns4:NaoNif>", "<ns4:Destinatario><ns4:CpfCnpj>"},
      {"destinatário só com NIF", [](TNFSe& n) { n.IBSCBS.dest.CNPJCPF.clear(); },
       "<ns4:Destinatario><ns4:Nif>ignorado</ns4:Nif>", "NaoNif"},
      {"destinatário sem nome",
       [](TNFSe& n) {
         n.IBSCBS.dest.RazaoSocial.clear();
         n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst200;
       },
       "<ns4:IbsCbs>", "Destinatario"},
      {"imóvel com CIB e endereço", [](TNFSe& n) { n.IBSCBS.imovel.cCIB = "CIB12345"; },
       "<ns4:Imovel><ns4:CodigoCIB>CIB12345</ns4:CodigoCIB></ns4:Imovel>", "Rua do Imovel"},
      {"imóvel só com o código postal estrangeiro",
       [](TNFSe& n) {
         n.IBSCBS.imovel = TDadosimovel();
         n.IBSCBS.imovel.Endereco.endExt.cEndPost = "1000-001";
       },
       "<ns4:IbsCbs>", "Imovel"},
      {"sem documentos", [](TNFSe& n) { n.IBSCBS.valores.gReeRepRes.documentos.Clear(); },
       "<ns4:Valores><ns4:TributosIbsCbs>", "GrupoReeRepRes"},
      {"sem moeda", [](TNFSe& n) { n.Servico.ComExterior.tpMoeda = 0; }, "</ns4:Eventos><ns4:IbsCbs>", "Exportacao"},
      {"moeda fora da tabela", [](TNFSe& n) { n.Servico.ComExterior.tpMoeda = 1; },
       "<ns4:TipoMoeda>000</ns4:TipoMoeda>", "<ns4:TipoMoeda>986"},
      {"obra sem logradouro", [](TNFSe& n) { n.ConstrucaoCivil.Endereco.Endereco.clear(); },
       "<ns4:Art>ART1</ns4:Art></ns4:ConstrucaoCivil>", "60000000"},
      {"evento sem nome", [](TNFSe& n) { n.Servico.Evento.xNome.clear(); }, "</ns4:ConstrucaoCivil><ns4:Exportacao>",
       "Eventos"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    TProvedorABRASF p;
    TNFSe n;
    PreencherNota(n);
    PreencherGrupos(n);
    c.preparar(n);
    const std::string rps = Escrever(p, n);
    EXPECT_NE(rps.find(c.presente), std::string::npos) << rps;
    EXPECT_EQ(rps.find(c.ausente), std::string::npos) << rps;
  }
}

TEST(ISSFortaleza, AlertsWithoutStopping) {
  TProvedorABRASF p;
  TNFSe n;
  PreencherNota(n);
  PreencherGrupos(n);
  for (int i = 0; i < 97; ++i) n.IBSCBS.gRefNFSe.New()->refNFSe = std::string(50, '4');
  n.Servico.Evento.dtIni = 0;
  auto w = Escritor(p, n);
  const std::string rps = w->Document().SaveToXml();
  size_t chaves = 0;
  for (size_t pos = rps.find("<ns4:ChaveNFSeReferenciada>"); pos != std::string::npos;
       pos = rps.find("<ns4:ChaveNFSeReferenciada>", pos + 1))
    ++chaves;
  EXPECT_EQ(chaves, 100u);
  const std::string alertas = Alertas(*w);
  EXPECT_NE(alertas.find("BB02"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("Máximo 99"), std::string::npos) << alertas;
  EXPECT_NE(rps.find("<ns4:DataInicioEvento></ns4:DataInicioEvento>"), std::string::npos) << rps;
  EXPECT_NE(alertas.find("DataInicioEvento"), std::string::npos) << alertas;
}

TEST(ISSFortaleza, ReaderTakesUnprefixedReferencesAndRefusesUnknownCodes) {
  TProvedorABRASF p;
  const std::string ns = "xmlns:ns4=\"" + kNameSpaceABRASF + "\"";
  TNFSe n;
  Ler(p,
      "<ns4:Rps " + ns +
          "><ns4:InfRps><ns4:IbsCbs><ns4:CodigoIndicadorFinalidadeNFSe>0"
          "</ns4:CodigoIndicadorFinalidadeNFSe><ns4:CodigoIndicadorOperacaoUsoConsumoPessoal>0"
          "</ns4:CodigoIndicadorOperacaoUsoConsumoPessoal><ns4:TipoOp>1</ns4:TipoOp>"
          "<GrupoNFSeReferenciada><ChaveNFSeReferenciada>A</ChaveNFSeReferenciada>"
          "<ChaveNFSeReferenciada>B</ChaveNFSeReferenciada><ChaveNFSeReferenciada>C</ChaveNFSeReferenciada>"
          "</GrupoNFSeReferenciada><ns4:TipoEnteGovernamental>1</ns4:TipoEnteGovernamental>"
          "<ns4:IndDest>0</ns4:IndDest><ns4:Destinatario><ns4:CNPJ>44555666000199</ns4:CNPJ>"
          "<ns4:Nome>D</ns4:Nome></ns4:Destinatario></ns4:IbsCbs></ns4:InfRps></ns4:Rps>",
      n);
  ASSERT_EQ(n.IBSCBS.gRefNFSe.Count(), 3);
  EXPECT_EQ(n.IBSCBS.gRefNFSe.Items(2)->refNFSe, "C");
  EXPECT_EQ(n.IBSCBS.dest.CNPJCPF, "44555666000199");

  TNFSe ruim;
  auto r = TNFSeRClass::Criar<TNFSeR_ISSFortaleza>(p);
  r->NFSe = &ruim;
  r->SetArquivo(
      "<Rps><InfRps><IbsCbs><CodigoIndicadorFinalidadeNFSe>9</CodigoIndicadorFinalidadeNFSe>"
      "</IbsCbs></InfRps></Rps>");
  try {
    r->LerXml();
    FAIL() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("Valor string inválido para"), std::string::npos) << e.what();
  }
  // Without IbsCbs the group is left as it was.
  TNFSe sem;
  sem.IBSCBS.cIndOp = "100301";
  Ler(p, "<Rps><InfRps><Servico><Valores><ValorServicos>1.00</ValorServicos></Valores></Servico></InfRps></Rps>", sem);
  EXPECT_EQ(sem.IBSCBS.cIndOp, "100301");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
