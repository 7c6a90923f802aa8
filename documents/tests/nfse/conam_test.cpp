// The Conam layout: the "Reg20Item" record and its numbered groups node by
// node against the layout's tables (the provider publishes no schema), the
// record counters, the returned note ("<Reg20>" around its record), the RPS
// read back, and the provider's own INI form judged by the npm INI parser.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/tests/nfse/IniNFSeTeste.h"
#include "documents/nfse/VozuNFSeXPaises.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using Fam = TFamiliaLeiaute;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

const std::string kDados = std::string(VERO_SOURCE_DIR) + "/testdata/nfse-layouts/";

// The provider's line-break text is two backslashes.
class TProvedorConam : public TProvedorABRASF {
 public:
  TProvedorConam() { Geral.QuebradeLinha = "\\\\"; }
};

std::string Escrever(TNFSe& n, std::string* alertas = nullptr) {
  TProvedorConam p;
  return EscreverPorNome(p, Fam::Proprio, "TNFSeW_Conam", n, alertas);
}

bool Ler(const std::string& texto, TNFSe& n, bool ini = false) {
  TProvedorConam p;
  return LerPorNome(p, Fam::Proprio, "TNFSeR_Conam", texto, n, ini);
}

bool Tem(const std::string& xml, const std::string& trecho) { return xml.find(trecho) != std::string::npos; }

// The npm parser against ours, value for value. The fixture holds no
// comment characters; the npm parser takes "\\" as an escaped backslash,
// where ours keeps the text as it stands (the provider's line-break text).
void ConfereFixtureComNpm(const std::string& texto) {
  if (!JuizIniInstalado()) GTEST_SKIP() << "run scripts/install-test-deps.sh (npm ini in " << kJuizIni << ")";
  ASSERT_EQ(texto.find_first_of(";#"), std::string::npos);
  TLidos nos = LidosPorNos(texto);
  for (auto& [secao, chave, valor] : nos) valor = vero::rtl::StringReplace(valor, "\\\\", "\\", vero::rtl::rfReplaceAll);
  EXPECT_EQ(LidosPeloNpm(texto), nos);
}

void Preencher(TNFSe& n) {
  n.IdentificacaoRps.Numero = "10";
  n.IdentificacaoRps.Serie = "A";
  n.DataEmissaoRps = EncodeDate(2024, 6, 3);
  n.Servico.ItemListaServico = "0107";
  n.Servico.Discriminacao = "Servico";
  n.Servico.Valores.ValorServicos = 100;
  n.Tomador.IdentificacaoTomador.CNPJCPF = "12345678909";
  n.Tomador.RazaoSocial = "Cliente";
  n.Tomador.Endereco.xMunicipio = "Campinas";
  n.Tomador.Endereco.UF = "SP";
  n.Tomador.Endereco.CEP = "13000-000";
  n.Tomador.Endereco.CodigoPais = 1058;
  n.Tomador.Contato.Telefone = "19 99876-5432";
  n.Tomador.IdentificacaoTomador.InscricaoMunicipal = "55";
  n.Prestador.Endereco.xMunicipio = "Sant'Ana do Livramento";
  n.Prestador.Endereco.UF = "RS";
}

TEST(Conam, IniFixtureWritesTheRecordOfTheTables) {
  TNFSe n;
  ASSERT_TRUE(Ler(LerArquivoTeste(kDados + "conam-rps.ini"), n, true));
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  std::string alertas;
  const std::string xml = Escrever(n, &alertas);
  const std::string esperado =
      "<Reg20Item><TipoNFS>RPS</TipoNFS><NumRps>1234</NumRps><SerRps>001</SerRps><DtEmi>06/05/2024</DtEmi>"
      "<RetFonte>NAO</RetFonte><CodSrv>0107</CodSrv><DiscrSrv>Desenvolvimento\\\\Suporte</DiscrSrv>"
      "<VlNFS>1500,00</VlNFS><VlDed>0,00</VlDed><DiscrDed></DiscrDed><VlBasCalc>1500,00</VlBasCalc>"
      "<AlqIss>2,00</AlqIss><VlIss>30,00</VlIss><VlIssRet>0,00</VlIssRet><CpfCnpTom>12345678909</CpfCnpTom>"
      "<RazSocTom>Cliente do Oeste</RazSocTom><TipoLogtom>Rua</TipoLogtom><LogTom>das Flores</LogTom>"
      "<NumEndTom>100</NumEndTom><ComplEndTom>Sala 2</ComplEndTom><BairroTom>Centro</BairroTom>"
      "<MunTom>SANTA BARBARA D OESTE</MunTom><SiglaUFTom>SP</SiglaUFTom><CepTom>01001000</CepTom>"
      "<Telefone>33334444</Telefone><InscricaoMunicipal>998877</InscricaoMunicipal>"
      "<TipoLogLocPre></TipoLogLocPre><LogLocPre>Rua do Servico</LogLocPre><NumEndLocPre>50</NumEndLocPre>"
      "<ComplEndLocPre>Fundos</ComplEndLocPre><BairroLocPre>Centro</BairroLocPre><MunLocPre>Sao Paulo</MunLocPre>"
      "<SiglaUFLocpre>SP</SiglaUFLocpre><CepLocPre>01002000</CepLocPre><Email1>cliente@example.com</Email1>"
      "<Email2>copia1@example.com</Email2><Email3>copia2@example.com</Email3>"
      "<Reg30><Reg30Item><TributoSigla>PIS</TributoSigla><TributoCST>01</TributoCST><TributoIdRet>NAO</TributoIdRet>"
      "<TributoBaseCalc>1500,00</TributoBaseCalc><TributoAliquota>0,65</TributoAliquota>"
      "<TributoValor>9,75</TributoValor></Reg30Item><Reg30Item><TributoSigla>COFINS</TributoSigla>"
      "<TributoCST>01</TributoCST><TributoIdRet>NAO</TributoIdRet><TributoBaseCalc>1500,00</TributoBaseCalc>"
      "<TributoAliquota>3,00</TributoAliquota><TributoValor>45,00</TributoValor></Reg30Item></Reg30>"
      "<Reg40><Reg40Item><SiglaCpoAdc>DESCINCOND</SiglaCpoAdc><ConteudoCpoAdc>10,50</ConteudoCpoAdc></Reg40Item>"
      "<Reg40Item><SiglaCpoAdc>DADOSADICIONAIS</SiglaCpoAdc><ConteudoCpoAdc>Contrato 12</ConteudoCpoAdc>"
      "</Reg40Item><Reg40Item><SiglaCpoAdc>SRV_CNAE</SiglaCpoAdc><ConteudoCpoAdc>6201501</ConteudoCpoAdc>"
      "</Reg40Item><Reg40Item><SiglaCpoAdc>TOM_TPENTGOV</SiglaCpoAdc><ConteudoCpoAdc>2</ConteudoCpoAdc>"
      "</Reg40Item></Reg40>"
      "<Reg50><Reg50Item><TipoEnd>1</TipoEnd><Destinatario><DestTipPes>J</DestTipPes>"
      "<DestCpfCnpj>11222333000181</DestCpfCnpj><DestNome>Destino Ltda</DestNome></Destinatario>"
      "<Endereco><EndCEP>02002000</EndCEP><EndLog>Rua Destino</EndLog><EndNum>5</EndNum>"
      "<EndBairro>Bairro D</EndBairro></Endereco></Reg50Item>"
      "<Reg50Item><TipoEnd>3</TipoEnd><BensImov><BensImobCIB>9</BensImobCIB></BensImov>"
      "<Endereco><EndCEP>03003000</EndCEP><EndLog>Rua Imovel</EndLog><EndNum>7</EndNum>"
      "<EndBairro>Bairro I</EndBairro></Endereco></Reg50Item></Reg50>"
      "<Reg60_RTC><Finalidade>0</Finalidade><IndConsFin>SIM</IndConsFin><IndDest>SIM</IndDest>"
      "<IndOpeOne>NAO</IndOpeOne><IndCodOpe>100301</IndCodOpe>"
      "<gIBSCBS><CST>000</CST><CClassTrib>000001</CClassTrib></gIBSCBS>"
      "<gTribReg><CST>000</CST><CClassTrib>000001</CClassTrib></gTribReg>"
      "<gDif><PDifUF>1,00</PDifUF><PDifMun>0,00</PDifMun><PDifCBS>0,00</PDifCBS></gDif></Reg60_RTC></Reg20Item>";
  EXPECT_EQ(Diferencas(esperado, xml), std::vector<std::string>{}) << xml;
  EXPECT_EQ(n.QtdReg30, 2);
  EXPECT_DOUBLE_EQ(n.ValReg30, 54.75);
  EXPECT_EQ(n.QtdReg40, 4);
  EXPECT_EQ(n.QtdReg50, 2);
  // Only the two empty required texts are reported: "SIM"/"NAO" and the
  // codes fit their lengths.
  EXPECT_EQ(alertas,
            "TAG:%TAGNIVEL% ID:#1/DiscrDed() - Nenhum valor informado.\n"
            "TAG:%TAGNIVEL% ID:#1/TipoLogLocPre() - Nenhum valor informado.\n");
}

TEST(Conam, SpecialTakers) {
  struct Caso {
    const char* documento;
    const char* cpf, *mun, *uf, *cep, *fone, *im;
  } casos[] = {
      {"CONSUMIDOR", "CONSUMIDOR", "SANT ANA DO LIVRAMENTO", "RS", "", "", ""},
      {"EXTERIOR", "EXTERIOR", "EXTERIOR", "EX", "", "98765432", ""},
      {" 123.456.789-09 ", "12345678909", "CAMPINAS", "SP", "13000000", "98765432", "55"},
      // Only the exact words count.
      {"consumidor", "", "CAMPINAS", "SP", "13000000", "98765432", "55"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.documento);
    TNFSe n;
    Preencher(n);
    n.Tomador.IdentificacaoTomador.CNPJCPF = c.documento;
    const std::string xml = Escrever(n);
    EXPECT_EQ(RegistroValor(xml, "CpfCnpTom"), c.cpf);
    EXPECT_EQ(RegistroValor(xml, "MunTom"), c.mun);
    EXPECT_EQ(RegistroValor(xml, "SiglaUFTom"), c.uf);
    EXPECT_EQ(RegistroValor(xml, "CepTom"), c.cep);
    EXPECT_EQ(RegistroValor(xml, "Telefone"), c.fone);
    EXPECT_EQ(RegistroValor(xml, "InscricaoMunicipal"), c.im);
  }
  TNFSe curto;
  Preencher(curto);
  curto.Tomador.Contato.Telefone = "3333-44";
  EXPECT_EQ(RegistroValor(Escrever(curto), "Telefone"), "333344");
}

TEST(Conam, RpsTypeSeriesWithheldAndTheDescriptionsLineBreaks) {
  const struct {
    TTipoRPS tipo;
    const char* texto;
  } tipos[] = {{TTipoRPS::trRPS, "RPS"}, {TTipoRPS::trNFConjugada, "RPC"}, {TTipoRPS::trNenhum, "RPC"}};
  for (const auto& t : tipos) {
    TNFSe n;
    Preencher(n);
    n.IdentificacaoRps.Tipo = t.tipo;
    EXPECT_EQ(RegistroValor(Escrever(n), "TipoNFS"), t.texto);
  }
  const struct {
    TnfseIssRetido kind;
    const char* texto;
  } retidos[] = {{TnfseIssRetido::stRetencao, "SIM"},
                 {TnfseIssRetido::stNormal, "NAO"},
                 {TnfseIssRetido::stSubstituicao, "SIM"},
                 {TnfseIssRetido::stNenhum, "SIM"},
                 {TnfseIssRetido::stRetidoForaMunicipio, "SIM"},
                 {TnfseIssRetido::stDevidoForaNaoRetido, "NAO"}};
  for (const auto& r : retidos) {
    TNFSe n;
    Preencher(n);
    n.Servico.Valores.IssRetido = r.kind;
    EXPECT_EQ(RegistroValor(Escrever(n), "RetFonte"), r.texto);
  }
  TNFSe n;
  Preencher(n);
  n.IdentificacaoRps.Serie = "";
  // The writer's marker (";") becomes the provider's two backslashes.
  n.Servico.Discriminacao = "Linha 1;Linha 2";
  n.Servico.Valores.JustificativaDeducao = "Material;obra";
  const std::string xml = Escrever(n);
  EXPECT_EQ(RegistroValor(xml, "SerRps"), "001");
  EXPECT_EQ(RegistroValor(xml, "DiscrSrv"), "Linha 1\\\\Linha 2");
  EXPECT_EQ(RegistroValor(xml, "DiscrDed"), "Material\\\\obra");
  // A line break of the note itself reaches the record the same way, and
  // the reader takes it back.
  n.Servico.Discriminacao = "Linha 1\r\nLinha 2\nLinha 3";
  const std::string quebras = Escrever(n);
  EXPECT_EQ(RegistroValor(quebras, "DiscrSrv"), "Linha 1\\\\Linha 2\\\\Linha 3");
  TNFSe lida;
  ASSERT_TRUE(Ler(quebras, lida));
  EXPECT_EQ(lida.Servico.Discriminacao, "Linha 1\r\nLinha 2\r\nLinha 3");
}

TEST(Conam, ReturnedDescriptionReadsTheProvidersBreaksBack) {
  TNFSe n;
  ASSERT_TRUE(Ler("<Reg20><Reg20Item><DiscrSrv>Linha 1\\\\Linha 2</DiscrSrv></Reg20Item></Reg20>", n));
  EXPECT_EQ(n.Servico.Discriminacao, "Linha 1\r\nLinha 2");
}

TEST(Conam, Reg30OnlyForRatesAboveZeroInItsOrderWithCounters) {
  struct Caso {
    const char* nome;
    double pis, cofins, csll, inss, ir;
    const char* ordem;
    int quantos;
    double soma;
  } casos[] = {
      {"nenhuma", 0, 0, 0, 0, 0, "", 0, 0},
      {"pis e cofins", 0.65, 3, 0, 0, 0, "PIS,COFINS,", 2, 36.5},
      {"todas", 1, 1, 1, 1, 1, "PIS,COFINS,CSLL,INSS,IR,", 5, 6.5 + 30 + 1 + 2 + 3},
      {"so ir", 0, 0, 0, 0, 1.5, "IR,", 1, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSe n;
    Preencher(n);
    TValores& v = n.Servico.Valores;
    v.AliquotaPis = c.pis;
    v.AliquotaCofins = c.cofins;
    v.AliquotaCsll = c.csll;
    v.AliquotaInss = c.inss;
    v.AliquotaIr = c.ir;
    v.ValorPis = 6.5;
    v.ValorCofins = 30;
    v.ValorCsll = 1;
    v.ValorInss = 2;
    v.ValorIr = 3;
    n.QtdReg30 = 99;
    n.ValReg30 = 99;
    const std::string xml = Escrever(n);
    std::string ordem;
    for (size_t i = xml.find("<TributoSigla>"); i != std::string::npos; i = xml.find("<TributoSigla>", i + 1))
      ordem += xml.substr(i + 14, xml.find('<', i + 14) - i - 14) + ",";
    EXPECT_EQ(ordem, c.ordem);
    EXPECT_EQ(Tem(xml, "<Reg30>"), c.quantos > 0);
    EXPECT_EQ(n.QtdReg30, c.quantos);
    EXPECT_DOUBLE_EQ(n.ValReg30, c.soma);
  }
}

TEST(Conam, Reg30BasesAndWithholding) {
  TNFSe n;
  Preencher(n);
  TValores& v = n.Servico.Valores;
  v.AliquotaPis = 1;
  v.AliquotaCsll = 1;
  v.AliquotaIr = 1;
  v.tribFed.vBCPIRRF = 200;
  v.tribFed.tpRetPisCofins = TtpRetPisCofins::trpcRetido;
  const std::string xml = Escrever(n);
  // PIS and COFINS write their base always, the others only above 0; the
  // CST only for PIS and COFINS.
  EXPECT_TRUE(Tem(xml, "<TributoSigla>PIS</TributoSigla><TributoCST></TributoCST><TributoIdRet>SIM</TributoIdRet>"
                       "<TributoBaseCalc>0,00</TributoBaseCalc>"))
      << xml;
  EXPECT_TRUE(Tem(xml, "<TributoSigla>CSLL</TributoSigla><TributoIdRet>SIM</TributoIdRet><TributoAliquota>"))
      << xml;
  EXPECT_TRUE(Tem(xml, "<TributoSigla>IR</TributoSigla><TributoIdRet>SIM</TributoIdRet>"
                       "<TributoBaseCalc>200,00</TributoBaseCalc>"))
      << xml;
}

TEST(Conam, Reg40RowsAndTheirConditions) {
  struct Caso {
    const char* nome;
    void (*preparar)(TNFSe&);
    std::vector<std::string> siglas;
  } casos[] = {
      {"nada", [](TNFSe&) {}, {}},
      {"desconto", [](TNFSe& n) { n.Servico.Valores.DescontoIncondicionado = 1500; }, {"DESCINCOND=1500,00"}},
      {"codigos",
       [](TNFSe& n) {
         n.Servico.CodigoAnexoSN = "III";
         n.Servico.CodigoServicoNacional = "010101";
         n.Servico.CodigoNBS = "123456789";
       },
       {"SRV_ANEXOSN=III", "SRV_CTN=010101", "SRV_NBS=123456789"}},
      {"tomador no exterior",
       [](TNFSe& n) {
         n.Tomador.Endereco.CodigoPais = 1600;
         n.Tomador.Endereco.CEP = "10001";
         n.Tomador.Endereco.xMunicipio = "Nova York";
         n.Tomador.Endereco.UF = "NY";
       },
       {"TOMEXT_PAIS=", "TOMEXT_CODPOST=10001", "TOMEXT_CIDADE=Nova York", "TOMEXT_ESTPROVREG=NY"}},
      // The place abroad only rides along with another row.
      {"local no exterior sozinho", [](TNFSe& n) { n.Servico.Endereco.CodigoPais = 1600; }, {}},
      {"local no exterior com cnae",
       [](TNFSe& n) {
         n.Servico.CodigoCnae = "1";
         n.Servico.Endereco.CodigoPais = 1600;
         n.Servico.Endereco.CEP = "X1";
         n.Servico.Endereco.xMunicipio = "Lisboa";
         n.Servico.Endereco.UF = "LX";
       },
       {"SRV_CNAE=1", "LOCPREEXT_CODPOST=X1", "LOCPREEXT_CIDADE=Lisboa", "LOCPREEXT_ESTPROVREG=LX"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSe n;
    Preencher(n);
    n.Servico.Endereco.CodigoPais = 1058;
    c.preparar(n);
    const std::string xml = Escrever(n);
    std::vector<std::string> lidas;
    for (size_t i = xml.find("<SiglaCpoAdc>"); i != std::string::npos; i = xml.find("<SiglaCpoAdc>", i + 1)) {
      const std::string sigla = xml.substr(i + 13, xml.find('<', i + 13) - i - 13);
      const size_t j = xml.find("<ConteudoCpoAdc>", i) + 16;
      std::string conteudo = xml.substr(j, xml.find('<', j) - j);
      if (sigla == "TOMEXT_PAIS") conteudo.clear();
      lidas.push_back(sigla + "=" + conteudo);
    }
    EXPECT_EQ(lidas, c.siglas) << xml;
    EXPECT_EQ(n.QtdReg40, static_cast<int>(c.siglas.size()));
    EXPECT_EQ(Tem(xml, "<Reg40>"), !c.siglas.empty());
  }
}

TEST(Conam, Reg50EachRecordWithItsOwnAddress) {
  TNFSe n;
  Preencher(n);
  // Work only: its classic address, no recipient before it.
  n.ConstrucaoCivil.nCei = "CEI123";
  n.ConstrucaoCivil.IdLocal = "1";
  n.ConstrucaoCivil.DataInicio = EncodeDate(2024, 2, 1);
  n.ConstrucaoCivil.Endereco.CEP = "04004000";
  n.ConstrucaoCivil.Endereco.Endereco = "Rua da Obra";
  n.ConstrucaoCivil.Endereco.Numero = "10";
  n.ConstrucaoCivil.Endereco.Complemento = "Lote 3";
  n.ConstrucaoCivil.Endereco.Bairro = "Industrial";
  std::string xml = Escrever(n);
  EXPECT_TRUE(Tem(xml, "<Reg50><Reg50Item><TipoEnd>2</TipoEnd><Obra><ObraIdLocal>1</ObraIdLocal>"
                       "<ObraDtInicio>01/02/2024</ObraDtInicio><ObraIdLocal>1</ObraIdLocal>"
                       "<ObraCEICNO>CEI123</ObraCEICNO></Obra><Endereco><EndCEP>04004000</EndCEP>"
                       "<EndLog>Rua da Obra</EndLog><EndNum>10</EndNum><EndCompl>Lote 3</EndCompl>"
                       "<EndBairro>Industrial</EndBairro></Endereco></Reg50Item></Reg50>"))
      << xml;
  EXPECT_EQ(n.QtdReg50, 1);
  // A recipient abroad: NIF, and the foreign part of its address.
  TNFSe e;
  Preencher(e);
  e.IBSCBS.dest.RazaoSocial = "Foreign Co";
  e.IBSCBS.dest.NIF = "N-77";
  e.IBSCBS.dest.CNPJCPF = "11222333000181";
  e.IBSCBS.dest.Endereco.endExt.CodigoPais = 1600;
  e.IBSCBS.dest.Endereco.endExt.cEndPost = "10001";
  e.IBSCBS.dest.Endereco.endExt.xCidade = "New York";
  e.IBSCBS.dest.Endereco.endExt.xEstProvReg = "NY";
  e.IBSCBS.dest.Endereco.Logradouro = "5th Avenue";
  e.IBSCBS.dest.Endereco.Numero = "1";
  e.IBSCBS.dest.Endereco.Bairro = "Manhattan";
  xml = Escrever(e);
  EXPECT_TRUE(Tem(xml, "<Destinatario><DestTipPes>E</DestTipPes><DestNIF>N-77</DestNIF><DestNome>Foreign Co</DestNome>"
                       "</Destinatario><Endereco><EndExtPais>" +
                           CodigoPaisToISOAlfa2(1600) +
                           "</EndExtPais><EndExtCodPost>10001</EndExtCodPost>"
                           "<EndExtCidade>New York</EndExtCidade><EndExtEstProvReg>NY</EndExtEstProvReg>"
                           "<EndLog>5th Avenue</EndLog>"))
      << xml;
  EXPECT_FALSE(Tem(xml, "EndCEP"));
}

TEST(Conam, RecipientPersonTypeByItsDocument) {
  struct Caso {
    const char* documento;
    TNaoNIF semNif;
    const char* esperado;
  } casos[] = {
      {"123.456.789-09", TNaoNIF::tnnNaoInformado, "<DestTipPes>F</DestTipPes><DestCpfCnpj>12345678909</DestCpfCnpj>"},
      {"1234", TNaoNIF::tnnNaoInformado, "<DestTipPes>F</DestTipPes><DestCpfCnpj>00000001234</DestCpfCnpj>"},
      {"11.222.333/0001-81", TNaoNIF::tnnNaoInformado,
       "<DestTipPes>J</DestTipPes><DestCpfCnpj>11222333000181</DestCpfCnpj>"},
      {"123456789012", TNaoNIF::tnnNaoInformado, "<DestTipPes>J</DestTipPes><DestCpfCnpj>00123456789012</DestCpfCnpj>"},
      // Longer than 14: cut to its first 14.
      {"1234567890123456", TNaoNIF::tnnNaoInformado,
       "<DestTipPes>J</DestTipPes><DestCpfCnpj>12345678901234</DestCpfCnpj>"},
      {"", TNaoNIF::tnnDispensado, "<DestTipPes></DestTipPes><DestNaoNIF>1</DestNaoNIF>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.documento);
    TNFSe n;
    Preencher(n);
    n.IBSCBS.dest.RazaoSocial = "D";
    n.IBSCBS.dest.CNPJCPF = c.documento;
    n.IBSCBS.dest.cNaoNIF = c.semNif;
    const std::string xml = Escrever(n);
    EXPECT_TRUE(Tem(xml, std::string("<Destinatario>") + c.esperado + "<DestNome>D</DestNome>")) << xml;
  }
}

TEST(Conam, Reg60AlwaysThereAndDecimalsWithComma) {
  TNFSe n;
  Preencher(n);
  n.Servico.Valores.ValorServicos = 1500;
  std::string xml = Escrever(n);
  EXPECT_EQ(RegistroValor(xml, "VlNFS"), "1500,00");
  EXPECT_EQ(RegistroValor(xml, "VlDed"), "0,00");
  EXPECT_TRUE(Tem(xml, "<Reg60_RTC><Finalidade>0</Finalidade><IndConsFin>SIM</IndConsFin><IndDest>SIM</IndDest>"
                       "<IndOpeOne>SIM</IndOpeOne><IndCodOpe></IndCodOpe><gIBSCBS><CST></CST>"
                       "<CClassTrib></CClassTrib></gIBSCBS><gTribReg><CST></CST><CClassTrib></CClassTrib></gTribReg>"
                       "<gDif><PDifUF>0,00</PDifUF><PDifMun>0,00</PDifMun><PDifCBS>0,00</PDifCBS></gDif>"
                       "</Reg60_RTC></Reg20Item>"))
      << xml;
  EXPECT_FALSE(Tem(xml, "VlReeRepRes"));
  n.IBSCBS.ValorReeRepRes = 12.3;
  n.IBSCBS.indFinal = TindFinal::ifNao;
  n.IBSCBS.indDest = TindDest::idTomadorAdquirenteIguais;
  n.IBSCBS.IndOpeOne = TIndicador::tiNao;
  n.IBSCBS.valores.trib.gIBSCBS.cCredPres = TcCredPres::cp05;
  xml = Escrever(n);
  EXPECT_TRUE(Tem(xml, "<IndConsFin>NAO</IndConsFin><IndDest>NAO</IndDest><IndOpeOne>NAO</IndOpeOne>"
                       "<IndCodOpe></IndCodOpe><VlReeRepRes>12,30</VlReeRepRes>"))
      << xml;
  EXPECT_TRUE(Tem(xml, "<CCodCredPres>05</CCodCredPres>")) << xml;
}

TEST(Conam, EmailsAsFarAsTheListGoesAndPlaceOfServiceByTheFlag) {
  for (int quantos : {0, 1, 2, 3}) {
    TNFSe n;
    Preencher(n);
    for (int i = 0; i < quantos; ++i) n.email().New()->emailCC = "c" + std::to_string(i) + "@x";
    const std::string xml = Escrever(n);
    EXPECT_TRUE(Tem(xml, "<Email1></Email1>")) << xml;
    EXPECT_EQ(Tem(xml, "<Email2>c0@x</Email2>"), quantos >= 1);
    EXPECT_EQ(Tem(xml, "<Email3>c1@x</Email3>"), quantos >= 2);
    EXPECT_FALSE(Tem(xml, "c2@x"));
    EXPECT_FALSE(Tem(xml, "LocPre"));
  }
}

TEST(Conam, ReturnedNoteFixture) {
  TNFSe n;
  n.Servico.Valores.ValorPis = 1;
  const std::string antes = vero::rtl::FormatDateTime("yyyy", vero::rtl::Now());
  ASSERT_TRUE(Ler(LerArquivoTeste(kDados + "conam-nfse.xml"), n));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "5501");
  EXPECT_EQ(n.SeriePrestacao, "E");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.MotivoCancelamento, "Erro de digitacao");
  EXPECT_DOUBLE_EQ(n.DataEmissao, EncodeDate(2024, 5, 7));
  EXPECT_DOUBLE_EQ(n.Competencia, EncodeDate(2024, 5, 7));
  EXPECT_DOUBLE_EQ(n.DataEmissaoRps, EncodeDate(2024, 5, 6));
  EXPECT_DOUBLE_EQ(n.dhRecebimento, EncodeDateTime(2024, 5, 7, 9, 15, 0, 0));
  EXPECT_EQ(n.IdentificacaoRps.Numero, "1234");
  EXPECT_EQ(n.IdentificacaoRps.Serie, "001");
  EXPECT_EQ(n.InfID.ID, "1234001");
  EXPECT_EQ(n.CodigoVerificacao, "XK9");
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim);
  EXPECT_DOUBLE_EQ(n.DataOptanteSimplesNacional, EncodeDate(2010, 1, 1));
  EXPECT_EQ(n.Prestador.RazaoSocial, "Prestadora Conam Ltda");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "4455");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "SAO PAULO");
  EXPECT_EQ(n.Servico.Discriminacao, "Desenvolvimento\r\nSuporte");
  EXPECT_EQ(n.Servico.ItemListaServico, "0107");
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(n.ValoresNfse.ValorLiquidoNfse, 95);
  EXPECT_DOUBLE_EQ(v.ValorServicos, 95);
  EXPECT_DOUBLE_EQ(v.ValorIssRetido, 5);
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(v.ValorIss, 0);
  EXPECT_DOUBLE_EQ(n.ValoresNfse.ValorIss, 5);
  EXPECT_DOUBLE_EQ(v.Aliquota, 5);
  EXPECT_DOUBLE_EQ(v.BaseCalculo, 100);
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "12345678909");
  EXPECT_EQ(n.Tomador.Endereco.Endereco, "das Flores");
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 95);
  // IR and CSLL read; PIS kept from before counts in the sum.
  EXPECT_DOUBLE_EQ(v.ValorIr, 1.5);
  EXPECT_DOUBLE_EQ(v.AliquotaIr, 1.5);
  EXPECT_DOUBLE_EQ(v.ValorCsll, 1);
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 1 + 1.5 + 1);
  (void)antes;
}

TEST(Conam, ReturnedRecordEdgeCases) {
  struct Caso {
    const char* nome;
    std::string corpo;
    void (*confere)(const TNFSe&);
  } casos[] = {
      {"sem retencao", "<VlNFS>100,00</VlNFS><VlIssRet>0,00</VlIssRet><VlIss>5,00</VlIss>",
       [](const TNFSe& n) {
         EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIss, 5);
         EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 100);
       }},
      {"SitNf 1", "<SitNf>1</SitNf>", [](const TNFSe& n) { EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal); }},
      {"SitNf 3", "<SitNf>3</SitNf>", [](const TNFSe& n) { EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal); }},
      {"sem SitNf", "", [](const TNFSe& n) { EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal); }},
      {"DtEmiNf no lugar de DtEmi", "<DtEmiNf>02/01/2024</DtEmiNf>",
       [](const TNFSe& n) {
         EXPECT_DOUBLE_EQ(n.DataEmissao, EncodeDate(2024, 1, 2));
         EXPECT_DOUBLE_EQ(n.Competencia, EncodeDate(2024, 1, 2));
       }},
      {"sem datas", "",
       [](const TNFSe& n) {
         EXPECT_DOUBLE_EQ(n.DataEmissao, EncodeDate(2020, 1, 1));
         EXPECT_DOUBLE_EQ(n.DataEmissaoRps, EncodeDate(2020, 1, 1));
       }},
      {"DtAdeSN vazia de barras", "<DtAdeSN>/  /</DtAdeSN>",
       [](const TNFSe& n) { EXPECT_DOUBLE_EQ(n.DataOptanteSimplesNacional, EncodeDate(2020, 1, 1)); }},
      {"CompNfse", "", [](const TNFSe& n) { EXPECT_EQ(n.Numero, "8"); }},
      {"IR e CSLL somam ao que havia", "<Reg30><Reg30Item><TributoSigla>IR</TributoSigla><TributoValor>2</TributoValor>"
                                        "</Reg30Item><Reg30Item><TributoSigla>CSLL</TributoSigla><TributoValor>3</TributoValor>"
                                        "</Reg30Item><Reg30Item><TributoSigla>ISS</TributoSigla><TributoValor>9</TributoValor>"
                                        "</Reg30Item></Reg30>",
       [](const TNFSe& n) { EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 2 + 3 + 0.5 + 0.25 + 0.125); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSe n;
    n.DataEmissao = n.DataEmissaoRps = n.DataOptanteSimplesNacional = EncodeDate(2020, 1, 1);
    n.Servico.Valores.ValorPis = 0.5;
    n.Servico.Valores.ValorCofins = 0.25;
    n.Servico.Valores.ValorInss = 0.125;
    n.SituacaoNfse = TStatusNFSe::snSubstituido;
    const bool comp = std::string(c.nome) == "CompNfse";
    // Without a "Reg20Item" child (the text test still sees the name).
    const std::string registro = comp ? "<!-- Reg20Item --><CompNfse><NumNf>8</NumNf></CompNfse>"
                                      : "<Reg20Item>" + c.corpo + "</Reg20Item>";
    ASSERT_TRUE(Ler("<Reg20>" + registro + "</Reg20>", n));
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    if (c.confere != nullptr) c.confere(n);
  }
}

TEST(Conam, UnreadableDatesRaiseAndTheGenerationTimeFallsBackToNow) {
  for (const char* campo : {"DtEmi", "DtEmiRps", "DtAdeSN"}) {
    TNFSe n;
    const std::string xml = std::string("<Reg20><Reg20Item><NumNf>1</NumNf><") + campo + ">31/02/2024</" + campo +
                            "></Reg20Item></Reg20>";
    EXPECT_THROW(Ler(xml, n), std::exception) << campo;
    // What came before stays.
    EXPECT_EQ(n.Numero, "1") << campo;
  }
  TNFSe rps;
  EXPECT_THROW(Ler("<Reg20Item><NumRps>4</NumRps><DtEmi>xx</DtEmi></Reg20Item>", rps), std::exception);
  EXPECT_EQ(rps.IdentificacaoRps.Numero, "4");
  const vero::rtl::TDateTime antes = vero::rtl::Now();
  TNFSe n;
  ASSERT_TRUE(Ler("<Reg20><Reg20Item><DtHrGerNf>ontem</DtHrGerNf></Reg20Item></Reg20>", n));
  const vero::rtl::TDateTime depois = vero::rtl::Now();
  EXPECT_GE(n.dhRecebimento, antes);
  EXPECT_LE(n.dhRecebimento, depois);
}

TEST(Conam, KindOfDocument) {
  struct Caso {
    const char* texto;
    TtpXML tipo;
    const char* numeroRps;
    const char* numeroNota;
  } casos[] = {
      // The writer's own record is an RPS.
      {"<Reg20Item><NumRps>7</NumRps><NumNf>70</NumNf></Reg20Item>", TtpXML::txmlRPS, "7", ""},
      // The provider's returns stay notes.
      {"<Reg20><Reg20Item><NumRps>7</NumRps><NumNf>70</NumNf></Reg20Item></Reg20>", TtpXML::txmlNFSe, "7", "70"},
      // No "Reg20Item" anywhere: an RPS, and nothing to read.
      {"<Outro><NumRps>7</NumRps></Outro>", TtpXML::txmlRPS, "", ""},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    ASSERT_TRUE(Ler(c.texto, n));
    EXPECT_EQ(n.tpXML, c.tipo) << c.texto;
    EXPECT_EQ(n.IdentificacaoRps.Numero, c.numeroRps) << c.texto;
    EXPECT_EQ(n.Numero, c.numeroNota) << c.texto;
  }
}

TEST(Conam, OwnRpsWriteReadWriteKeepsTheRecordItReads) {
  TNFSe n;
  ASSERT_TRUE(Ler(LerArquivoTeste(kDados + "conam-rps.ini"), n, true));
  // The place-of-service address also as the provider's, as the reader
  // puts it back.
  n.Servico.Endereco.TipoLogradouro = "Rua";
  const std::string primeiro = Escrever(n);
  TNFSe lida;
  ASSERT_TRUE(Ler(primeiro, lida));
  EXPECT_EQ(lida.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(lida.IdentificacaoRps.Tipo, TTipoRPS::trRPS);
  EXPECT_EQ(lida.IdentificacaoRps.Serie, "001");
  EXPECT_DOUBLE_EQ(lida.DataEmissaoRps, EncodeDate(2024, 5, 6));
  EXPECT_DOUBLE_EQ(lida.Competencia, EncodeDate(2024, 5, 6));
  EXPECT_EQ(lida.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
  EXPECT_EQ(lida.Tomador.IdentificacaoTomador.CNPJCPF, "12345678909");
  EXPECT_EQ(lida.Prestador.Endereco.Endereco, "Rua do Servico");
  EXPECT_EQ(lida.LogradouLocalPrestacaoServico, TLogradouroLocalPrestacaoServico::llpPrestador);
  ASSERT_EQ(lida.email().Count(), 2);
  EXPECT_EQ(lida.email().Items(1)->emailCC, "copia2@example.com");
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.ValorPis, 9.75);
  EXPECT_DOUBLE_EQ(lida.Servico.Valores.AliquotaCofins, 3);
  // Written again from what was read: the record up to Reg30 is the same
  // once the place of service is copied back from the provider's address;
  // the rest (Reg30's bases and CST, Reg40, Reg50, Reg60) is not read.
  lida.Servico.Endereco = lida.Prestador.Endereco;
  const std::string segundo = Escrever(lida);
  auto ate = [](const std::string& x) { return x.substr(0, x.find("<Reg30>")); };
  EXPECT_EQ(ate(segundo), ate(primeiro));
  EXPECT_FALSE(Tem(segundo, "<Reg50>"));
  EXPECT_FALSE(Tem(segundo, "DESCINCOND"));
}

TEST(Conam, SameStreetOnBothSidesReadsAsTheTakersPlace) {
  TNFSe n;
  ASSERT_TRUE(Ler("<Reg20Item><LogTom>Rua A</LogTom><LogLocPre>Rua A</LogLocPre><Email2></Email2>"
                  "<Email3>x@y</Email3><RetFonte>sim</RetFonte><TipoNFS>rps</TipoNFS></Reg20Item>",
                  n));
  EXPECT_EQ(n.LogradouLocalPrestacaoServico, TLogradouroLocalPrestacaoServico::llpTomador);
  ASSERT_EQ(n.email().Count(), 1);
  EXPECT_EQ(n.email().Items(0)->emailCC, "x@y");
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_EQ(n.IdentificacaoRps.Tipo, TTipoRPS::trNenhum);
}

// ---- INI form ----

TEST(Conam, IniFixtureKeysReadAsTheNpmParserReadsThem) {
  const std::string ini = LerArquivoTeste(kDados + "conam-rps.ini");
  ConfereFixtureComNpm(ini);
  TNFSe n;
  ASSERT_TRUE(Ler(ini, n, true));
  const TChaveNpm textos[] = {
      {"IdentificacaoRps", "Numero", n.IdentificacaoRps.Numero},
      {"IdentificacaoRps", "Serie", n.IdentificacaoRps.Serie},
      {"Servico", "ItemListaServico", n.Servico.ItemListaServico},
      {"Servico", "CodigoCnae", n.Servico.CodigoCnae},
      {"Servico", "InfAdicional", n.Servico.InfAdicional},
      {"Servico", "Logradouro", n.Servico.Endereco.Endereco},
      {"Servico", "Numero", n.Servico.Endereco.Numero},
      {"Servico", "Bairro", n.Servico.Endereco.Bairro},
      {"Servico", "Complemento", n.Servico.Endereco.Complemento},
      {"Servico", "CEP", n.Servico.Endereco.CEP},
      {"Servico", "UF", n.Servico.Endereco.UF},
      {"Servico", "CodigoMunicipio", n.Servico.Endereco.CodigoMunicipio},
      {"Servico", "xMunicipio", n.Servico.Endereco.xMunicipio},
      {"Tomador", "CNPJCPF", n.Tomador.IdentificacaoTomador.CNPJCPF},
      {"Tomador", "InscricaoMunicipal", n.Tomador.IdentificacaoTomador.InscricaoMunicipal},
      {"Tomador", "RazaoSocial", n.Tomador.RazaoSocial},
      {"Tomador", "TipoLogradouro", n.Tomador.Endereco.TipoLogradouro},
      {"Tomador", "Logradouro", n.Tomador.Endereco.Endereco},
      {"Tomador", "xMunicipio", n.Tomador.Endereco.xMunicipio},
      {"Tomador", "CEP", n.Tomador.Endereco.CEP},
      {"Tomador", "Telefone", n.Tomador.Contato.Telefone},
      {"Tomador", "Email", n.Tomador.Contato.Email},
      {"Prestador", "xMunicipio", n.Prestador.Endereco.xMunicipio},
      {"Prestador", "UF", n.Prestador.Endereco.UF},
      {"Email1", "emailCC", n.email().Items(0)->emailCC},
      {"Email2", "emailCC", n.email().Items(1)->emailCC},
  };
  const TValores& v = n.Servico.Valores;
  const TNumeroNpm numeros[] = {
      {"Valores", "ValorServicos", v.ValorServicos}, {"Valores", "BaseCalculo", v.BaseCalculo},
      {"Valores", "Aliquota", v.Aliquota},           {"Valores", "ValorIss", v.ValorIss},
      {"Valores", "ValorPis", v.ValorPis},           {"Valores", "AliquotaPis", v.AliquotaPis},
      {"Valores", "ValorCofins", v.ValorCofins},     {"Valores", "AliquotaCofins", v.AliquotaCofins},
      {"Valores", "DescontoIncondicionado", v.DescontoIncondicionado},
      {"tribFederal", "vBCPisCofins", v.tribFed.vBCPisCofins},
  };
  ConfereChavesComNpm(ini, textos, numeros);
  EXPECT_EQ(n.LogradouLocalPrestacaoServico, TLogradouroLocalPrestacaoServico::llpPrestador);
  EXPECT_EQ(n.Servico.Discriminacao, "Desenvolvimento\r\nSuporte");
  EXPECT_DOUBLE_EQ(n.DataEmissaoRps, EncodeDateTime(2024, 5, 6, 10, 20, 30, 0));
  EXPECT_EQ(n.Servico.Endereco.CodigoPais, 1058);
  EXPECT_EQ(n.Servico.Endereco.xPais, "BRASIL");
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snNao);
  EXPECT_EQ(n.Servico.Valores.tribFed.CST, TCST::cst01);
  EXPECT_EQ(n.Servico.Valores.tribFed.tpRetPisCofins, TtpRetPisCofins::trpcNaoRetido);
  // The IBS/CBS sections of the RPS form.
  EXPECT_EQ(n.IBSCBS.dest.RazaoSocial, "Destino Ltda");
  EXPECT_EQ(n.IBSCBS.imovel.cCIB, "9");
  EXPECT_EQ(n.IBSCBS.cIndOp, "100301");
}

TEST(Conam, IniFormSelectionAndTheRpsFormsSections) {
  const std::string corpo =
      "[IdentificacaoNFSe]\nTipoXML=%s\nNumero=900\nLogradouLocalPrestacaoServico=2\n"
      "[IdentificacaoRps]\nNumero=12\nSerie=B\nDataEmissao=02/03/2024\n"
      "[Valores]\nValorIssRetido=5\nValorIss=5\nValorServicos=100\n"
      "[ValoresNFSe]\nValorLiquidoNfse=100\nBaseCalculo=100\nAliquota=5\n"
      "[Prestador]\nRazaoSocial=Prestadora\n";
  auto com = [&](const std::string& tipo) {
    std::string t = corpo;
    return t.replace(t.find("%s"), 2, tipo);
  };
  for (const char* tipo : {"RPS", "nfse", "", "Nfse"}) {
    SCOPED_TRACE(tipo);
    TNFSe n;
    ASSERT_TRUE(Ler(com(tipo), n, true));
    EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
    EXPECT_EQ(n.Numero, "");
    EXPECT_EQ(n.LogradouLocalPrestacaoServico, TLogradouroLocalPrestacaoServico::llpPrestador);
    EXPECT_DOUBLE_EQ(n.DataEmissaoRps, EncodeDate(2024, 3, 2));
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 100);
    EXPECT_DOUBLE_EQ(n.ValoresNfse.ValorLiquidoNfse, 0);
    EXPECT_EQ(n.Prestador.RazaoSocial, "");
    EXPECT_EQ(n.InfID.ID, "");
  }
  TNFSe n;
  ASSERT_TRUE(Ler(com("NFSE"), n, true));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "900");
  EXPECT_EQ(n.InfID.ID, "12B");
  EXPECT_EQ(n.Prestador.RazaoSocial, "Prestadora");
  const TValores& v = n.Servico.Valores;
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(v.ValorIss, 0);
  // The withheld amount survives, as in the XML reading.
  EXPECT_DOUBLE_EQ(v.ValorIssRetido, 5);
  EXPECT_DOUBLE_EQ(n.ValoresNfse.ValorLiquidoNfse, 95);
  EXPECT_DOUBLE_EQ(v.ValorServicos, 95);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 95);
  TNFSe semRetido;
  ASSERT_TRUE(Ler("[IdentificacaoNFSe]\nTipoXML=NFSE\n[Valores]\nValorIss=7\n", semRetido, true));
  EXPECT_EQ(semRetido.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
  EXPECT_DOUBLE_EQ(semRetido.Servico.Valores.ValorIssRetido, 0);
  EXPECT_DOUBLE_EQ(semRetido.Servico.Valores.ValorIss, 7);
}

TEST(Conam, IniSectionEdgeCases) {
  struct Caso {
    const char* nome;
    std::string ini;
    void (*confere)(const TNFSe&);
  } casos[] = {
      {"sem DataEmissaoRps copia DataEmissao", "[IdentificacaoRps]\nDataEmissao=02/03/2024 10:00:00\n",
       [](const TNFSe& n) { EXPECT_DOUBLE_EQ(n.DataEmissaoRps, EncodeDateTime(2024, 3, 2, 10, 0, 0, 0)); }},
      {"sem a secao as datas ficam", "[Servico]\nCodigoCnae=1\n",
       [](const TNFSe& n) {
         EXPECT_DOUBLE_EQ(n.DataEmissao, EncodeDate(2020, 1, 1));
         EXPECT_DOUBLE_EQ(n.DataEmissaoRps, EncodeDate(2019, 1, 1));
       }},
      {"CodigoServicoNacional sozinho", "[Servico]\nCodigoServicoNacional=01.01\n",
       [](const TNFSe& n) { EXPECT_EQ(n.Servico.CodigoServicoNacional, "01.01"); }},
      {"CodigoCTN vence", "[Servico]\nCodigoServicoNacional=01.01\nCodigoCTN=02.02\n",
       [](const TNFSe& n) { EXPECT_EQ(n.Servico.CodigoServicoNacional, "02.02"); }},
      {"pais e nome padrao", "[Servico]\nCodigoMunicipio=3550308\n",
       [](const TNFSe& n) {
         EXPECT_EQ(n.Servico.Endereco.CodigoPais, 1058);
         EXPECT_EQ(n.Servico.Endereco.xPais, "BRASIL");
         EXPECT_EQ(n.Servico.Endereco.xMunicipio, "SAO PAULO");
       }},
      {"dois emails e o terceiro ausente", "[Email1]\nemailCC=a@x\n[Email2]\nemailCC=b@x\n[Email4]\nemailCC=d@x\n",
       [](const TNFSe& n) { EXPECT_EQ(n.email().Count(), 2); }},
      {"Email1 FIM", "[Email1]\nemailCC=FIM\n[Email2]\nemailCC=b@x\n",
       [](const TNFSe& n) { EXPECT_EQ(n.email().Count(), 0); }},
      {"Email1 vazio", "[Email1]\nemailCC=\n[Email2]\nemailCC=b@x\n",
       [](const TNFSe& n) { EXPECT_EQ(n.email().Count(), 0); }},
      {"codigos desconhecidos", "[tribFederal]\nCST=77\ntpRetPisCofins=x\n",
       [](const TNFSe& n) {
         EXPECT_EQ(n.Servico.Valores.tribFed.CST, TCST::cstVazio);
         EXPECT_EQ(n.Servico.Valores.tribFed.tpRetPisCofins, TtpRetPisCofins::trpiscofinscsllNaoRetido);
       }},
      {"numero que nao e numero", "[Tomador]\nCodigoPais=abc\n",
       [](const TNFSe& n) { EXPECT_EQ(n.Tomador.Endereco.CodigoPais, 0); }},
      {"ValoresNFSe so com virgula", "[IdentificacaoNFSe]\nTipoXML=NFSE\n[ValoresNFSe]\nValorLiquidoNfse=12,5\n",
       [](const TNFSe& n) { EXPECT_DOUBLE_EQ(n.ValoresNfse.ValorLiquidoNfse, 12.5); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSe n;
    n.DataEmissao = EncodeDate(2020, 1, 1);
    n.DataEmissaoRps = EncodeDate(2019, 1, 1);
    TProvedorConam p;
    auto r = LeitorPorNome(p, Fam::Proprio, "TNFSeR_Conam");
    ASSERT_NE(r, nullptr);
    vero::rtl::TMemIniFile municipios;
    municipios.WriteString("3550308", "Nome", "SAO PAULO");
    municipios.WriteString("3550308", "UF", "SP");
    r->IniParams = &municipios;
    r->NFSe = &n;
    r->SetArquivo("[IdentificacaoNFSe]\nTipoXML=RPS\n" + c.ini);
    if (c.ini.find("TipoXML=NFSE") != std::string::npos) r->SetArquivo(c.ini);
    ASSERT_TRUE(r->LerIni());
    c.confere(n);
  }
}

TEST(Conam, IniPlaceOfServiceCodeOutsideItsTableRaises) {
  for (const char* codigo : {"3", "", "x"}) {
    TNFSe n;
    n.IdentificacaoRps.Numero = "antes";
    const std::string erro = ErroDe([&] {
      Ler(std::string("[IdentificacaoNFSe]\nLogradouLocalPrestacaoServico=") + codigo +
              "\n[IdentificacaoRps]\nNumero=1\n",
          n, true);
    });
    EXPECT_EQ(erro, std::string("Valor string inválido para TLogradouroLocalPrestacaoServico: ") + codigo);
    EXPECT_EQ(n.IdentificacaoRps.Numero, "antes");
  }
  TNFSe n;
  ASSERT_TRUE(Ler("[IdentificacaoNFSe]\nLogradouLocalPrestacaoServico=1\n", n, true));
  EXPECT_EQ(n.LogradouLocalPrestacaoServico, TLogradouroLocalPrestacaoServico::llpTomador);
}

TEST(Conam, BadInputGetsTheFramesErrorsNeverACrash) { RegistroConfereEntradaRuim(Ler); }

TEST(Conam, CutFixturesNeverCrash) {
  // The INI one as XML and the XML one as INI too.
  RegistroConfereCortes(Ler, {"conam-nfse.xml", "conam-rps.ini"});
}

}  // namespace
}  // namespace vero::documents::nfse::testes
