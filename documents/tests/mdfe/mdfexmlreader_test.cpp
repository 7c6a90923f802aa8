// The MDF-e XML reader: wrappers and failures, the rules a table does not
// say (the indicators, the payer's CPF, the older vehicle name, the voucher
// of the older layout), the chosen modal and a second reading.

#include <gtest/gtest.h>

#include <string>

#include "documents/mdfe/MDFeXmlReader.h"
#include "documents/tests/mdfe/AmostraPIX.h"
#include "documents/tests/mdfe/MDFeTextos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::mdfe {
namespace {

using teste::Documento;
using teste::Manifesto;
using teste::Processado;
using teste::Rodo;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeTime;

// The manifest belongs to the caller and the reader lives only for this call, so a test can preset
// fields before it or read twice into the same manifest. A failed ASSERT here leaves Ler only: the
// test that called it goes on. An exception from LerXml passes through to the test.
void Ler(TMDFe& mdfe, const std::string& xml) {
  TMDFeXmlReader leitor(mdfe);
  leitor.SetArquivo(xml);
  ASSERT_TRUE(leitor.LerXml());
}

TEST(MDFeXmlReader, FalhasComSuasMensagens) {
  const std::string id = std::string("Id=\"") + teste::kId + "\"";
  // The message is compared whole, so a change of wording fails the case. Each text breaks one
  // thing: the one without Id has versao and the other way round. A manifest inside enviMDFe is
  // refused though it is complete, and so is one whose names carry a prefix, even with the right
  // namespace. An invalid environment is quoted at the end of the message, and a missing one
  // leaves that end blank.
  struct Caso {
    const char* nome;
    std::string xml;
    const char* mensagem;
  } casos[] = {
      {"vazio", "", "Arquivo xml da MDFe não carregado."},
      {"sem_infMDFe", "<MDFe><ide/></MDFe>", "Arquivo xml incorreto."},
      {"outra_raiz", "<enviMDFe><MDFe><infMDFe " + id + " versao=\"3.00\"/></MDFe></enviMDFe>",
       "Arquivo xml incorreto."},
      {"com_prefixo",
       "<m:MDFe xmlns:m=\"http://www.portalfiscal.inf.br/mdfe\"><m:infMDFe " + id +
           " versao=\"3.00\"><m:ide/></m:infMDFe></m:MDFe>",
       "Arquivo xml incorreto."},
      {"sem_id", "<MDFe><infMDFe versao=\"3.00\"/></MDFe>", "Não encontrei o atributo: Id"},
      {"sem_versao", "<MDFe><infMDFe " + id + "/></MDFe>", "Não encontrei o atributo: versao"},
      {"ambiente_invalido", Processado(Manifesto(""), "3"), "Valor string inválido para TVozuTipoAmbiente: 3"},
      {"ambiente_ausente", Processado(Manifesto(""), ""), "Valor string inválido para TVozuTipoAmbiente: "},
  };
  for (const Caso& c : casos) {
    TMDFe mdfe;
    TMDFeXmlReader leitor(mdfe);
    leitor.SetArquivo(c.xml);
    // Caught by hand instead of with EXPECT_THROW because the message has to be compared. A
    // reading that returns normally is reported by ADD_FAILURE, which lets the remaining cases
    // run.
    try {
      leitor.LerXml();
      ADD_FAILURE() << c.nome << ": no error";
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), c.mensagem) << c.nome;
    }
  }

  // The cast gives the null a type, so that the constructor taking a pointer to the manifest is
  // chosen. The text set next is a good one, which leaves the missing destination as the only
  // cause of the error.
  TMDFeXmlReader semDestino(static_cast<TMDFe*>(nullptr));
  semDestino.SetArquivo(Manifesto(""));
  EXPECT_THROW(
      {
        try {
          semDestino.LerXml();
        } catch (const vero::rtl::Exception& e) {
          EXPECT_EQ(e.Message(), "Destino não informado, informe a classe [TMDFe] de destino.");
          // The inner catch compares the message and then throws again, so that EXPECT_THROW still
          // sees an exception and can check its type.
          throw;
        }
      },
      vero::rtl::Exception);

  TMDFe mdfe;
  TMDFeXmlReader malFormado(mdfe);
  // Neither element is closed, so this is not XML at all. Only the fact that something is thrown
  // is required, not its type or message.
  malFormado.SetArquivo("<MDFe><infMDFe>");
  EXPECT_ANY_THROW(malFormado.LerXml());
}

// A bad protocol stops the reading before the manifest is touched.
TEST(MDFeXmlReader, ProtocoloRuimNaoMexeNoManifesto) {
  TMDFe mdfe;
  // A mark to be looked for after the failure: the text below holds "depois" in the same field.
  mdfe.ide.verProc = "antes";
  TMDFeXmlReader leitor(mdfe);
  // 9 is not a valid environment, so the protocol throws. Were the manifest read first, verProc
  // would already be "depois" and Id would be filled.
  leitor.SetArquivo(Processado(Manifesto("", "3.00", "<modal>1</modal><verProc>depois</verProc>"), "9"));
  EXPECT_ANY_THROW(leitor.LerXml());
  EXPECT_EQ(mdfe.ide.verProc, "antes");
  EXPECT_EQ(mdfe.infMDFe.Id, "");
}

TEST(MDFeXmlReader, ManifestoNuOuProcessadoDaoOMesmoManifesto) {
  const std::string corpo =
      "<emit><CNPJ>76676436000167</CNPJ><IE>1015495185</IE><xNome>SUL</xNome><enderEmit><xLgr>AV</xLgr>"
      "<cMun>4101804</cMun><CEP>83705570</CEP><UF>PR</UF></enderEmit></emit>";
  const std::string manifesto = Manifesto(corpo, "3.00", "<modal>1</modal><verProc>71411</verProc>");
  // The empty name stands for the bare manifest. The wrapper is accepted with either spelling of
  // its first letters.
  for (const char* raiz : {"", "mdfeProc", "MDFeProc"}) {
    const bool embrulho = *raiz != '\0';
    TMDFe mdfe;
    // With the bare manifest this mark must survive, which shows that the reader leaves the
    // protocol group alone; with a wrapper it must be overwritten.
    mdfe.procMDFe.nProt = "intocado";
    Ler(mdfe, embrulho ? Processado(manifesto, "1", raiz) : manifesto);
    EXPECT_EQ(mdfe.infMDFe.Id, teste::kId) << raiz;
    EXPECT_DOUBLE_EQ(mdfe.infMDFe.versao, 3.0) << raiz;
    EXPECT_EQ(mdfe.ide.cUF, 41) << raiz;
    // The manifest says homologation while the protocol built with "1" says production, so an
    // environment taken from the wrong group would show.
    EXPECT_EQ(mdfe.ide.tpAmb, TVozuTipoAmbiente::taHomologacao) << raiz;
    EXPECT_EQ(mdfe.ide.verProc, "71411") << raiz;
    // One field holds either document of the issuer; here the CNPJ tag fills it.
    EXPECT_EQ(mdfe.emit.CNPJCPF, "76676436000167") << raiz;
    EXPECT_EQ(mdfe.emit.enderEmit.CEP, 83705570) << raiz;
    EXPECT_EQ(mdfe.emit.enderEmit.cMun, 4101804) << raiz;
    if (!embrulho) {
      EXPECT_EQ(mdfe.procMDFe.nProt, "intocado");
      // The bare text has no protocol, so the checks below do not apply to it.
      continue;
    }
    const TProcDFe& p = mdfe.procMDFe;
    EXPECT_EQ(p.tpAmb, TVozuTipoAmbiente::taProducao) << raiz;
    EXPECT_EQ(p.verAplic, "RS20190101") << raiz;
    EXPECT_EQ(p.chDFe, "41190876676436000167580010000500001000437558") << raiz;
    // The receipt time is the day plus a fraction of a day: 15:10:20 is 54620 of 86400 seconds,
    // about 0.632.
    EXPECT_DOUBLE_EQ(p.dhRecbto, EncodeDate(2019, 8, 16) + EncodeTime(15, 10, 20, 0)) << raiz;
    EXPECT_EQ(p.nProt, "941190000000001") << raiz;
    EXPECT_EQ(p.digVal, "c2ln") << raiz;
    EXPECT_EQ(p.cStat, 100) << raiz;
    EXPECT_EQ(p.xMotivo, "Autorizado o uso do MDF-e") << raiz;
    // cMsg and xMsg come with the protocol too, apart from cStat and xMotivo.
    EXPECT_EQ(p.cMsg, 7) << raiz;
    EXPECT_EQ(p.xMsg, "aviso") << raiz;
  }
}

TEST(MDFeXmlReader, EmbrulhoIncompleto) {
  // No protocol: the manifest is read, the protocol stays.
  TMDFe semProt;
  // As in the bare case, the mark shows that a missing protocol leaves the group as it was, not
  // cleared.
  semProt.procMDFe.nProt = "intocado";
  // Ler requires LerXml to return true, so a wrapper without its protocol counts as a successful
  // reading.
  Ler(semProt, "<mdfeProc>" + Manifesto("") + "</mdfeProc>");
  EXPECT_EQ(semProt.procMDFe.nProt, "intocado");
  EXPECT_EQ(semProt.infMDFe.Id, teste::kId);

  // No manifest: the protocol is read, the manifest stays.
  TMDFe semManifesto;
  semManifesto.ide.verProc = "intocado";
  // This also returns true: a wrapper with no manifest is accepted, whereas an MDFe without
  // infMDFe is an error.
  Ler(semManifesto, "<mdfeProc>" + teste::Protocolo("2") + "</mdfeProc>");
  EXPECT_EQ(semManifesto.procMDFe.nProt, "941190000000001");
  EXPECT_EQ(semManifesto.ide.verProc, "intocado");
  EXPECT_EQ(semManifesto.infMDFe.Id, "");
}

// One expected value serves both indicators, since each row gives them texts with the same
// meaning.
TEST(MDFeXmlReader, IndicadoresDaIdentificacaoPorVersao) {
  struct Caso {
    const char* versao;
    const char* ide;
    TIndicador esperado;
  } casos[] = {
      {"3.00", "<indCanalVerde>1</indCanalVerde><indCarregaPosterior>1</indCarregaPosterior>", TIndicador::tiSim},
      {"3.00", "<indCanalVerde>2</indCanalVerde><indCarregaPosterior>0</indCarregaPosterior>", TIndicador::tiNao},
      {"3.00", "", TIndicador::tiNao},
      // Preset to yes: the older layout leaves them.
      {"1.00", "<indCanalVerde>0</indCanalVerde><indCarregaPosterior>0</indCarregaPosterior>", TIndicador::tiSim},
  };
  for (const Caso& c : casos) {
    TMDFe mdfe;
    // Yes is neither the model's default nor what an absent tag gives, so the three outcomes can
    // be told apart: set to yes, set to no, and not touched. In 3.00 an absent tag turns the
    // preset into no, so the reader does assign the field. In 1.00 even an explicit 0 leaves it at
    // yes.
    mdfe.ide.indCanalVerde = TIndicador::tiSim;
    mdfe.ide.indCarregaPosterior = TIndicador::tiSim;
    Ler(mdfe, Manifesto("", c.versao, std::string("<modal>1</modal>") + c.ide));
    EXPECT_EQ(mdfe.ide.indCanalVerde, c.esperado) << c.versao << c.ide;
    EXPECT_EQ(mdfe.ide.indCarregaPosterior, c.esperado) << c.versao << c.ide;
  }
}

TEST(MDFeXmlReader, ModeloAusenteEhZeroEmTexto) {
  TMDFe mdfe;
  Ler(mdfe, std::string("<MDFe><infMDFe Id=\"") + teste::kId + "\" versao=\"3.00\"><ide><cUF>41</cUF></ide>"
            "</infMDFe></MDFe>");
  // A new manifest has this text empty, so the "0" was put there by the reader for the missing
  // tag.
  EXPECT_EQ(mdfe.ide.mod, "0");
  EXPECT_EQ(mdfe.ide.cUF, 41);
}

// In the older layout the vehicle comes as veicPrincipal and still lands in veicTracao, where code
// that handles 3.00 also looks.
TEST(MDFeXmlReader, VeiculoPrincipalEValePedagioDoLeiauteAntigo) {
  TMDFe mdfe;
  Ler(mdfe, Manifesto(Rodo("<RNTRC>87654321</RNTRC><CIOT>123456789012</CIOT><veicPrincipal><cInt>7</cInt>"
                           "<placa>ABC1234</placa><tara>15000</tara><prop><CPF>33333333333</CPF><RNTRC>11112222"
                           "</RNTRC><xNome>DONO</xNome><IE>ISENTO</IE><UF>MG</UF><tpProp>2</tpProp></prop>"
                           "<condutor><xNome>ANA</xNome><CPF>11111111111</CPF></condutor><tpRod>03</tpRod>"
                           "<tpCar>02</tpCar><UF>PR</UF></veicPrincipal><valePed><disp><CNPJForn>11222333000181"
                           "</CNPJForn><CNPJPg>44555666000199</CNPJPg><nCompra>9</nCompra><vValePed>1.00"
                           "</vValePed></disp></valePed><codAgPorto>AG1</codAgPorto><lacRodo><nLacre>LR1"
                           "</nLacre></lacRodo>"),
                      "1.00"));
  const Trodo& r = mdfe.rodo;
  // Two RNTRC tags are in the text: this one, directly under rodo, and the owner's 11112222 inside
  // prop. The outer one must not pick up the inner.
  EXPECT_EQ(r.RNTRC, "87654321");
  EXPECT_EQ(r.CIOT, "123456789012");
  EXPECT_EQ(r.codAgPorto, "AG1");
  EXPECT_EQ(r.veicTracao.cInt, "7");
  EXPECT_EQ(r.veicTracao.placa, "ABC1234");
  EXPECT_EQ(r.veicTracao.tara, 15000);
  // The codes 03 and 02 are turned into enumeration values on reading.
  EXPECT_EQ(r.veicTracao.tpRod, TTipoRodado::trCavaloMecanico);
  EXPECT_EQ(r.veicTracao.tpCar, TTipoCarroceria::tcFechada);
  EXPECT_EQ(r.veicTracao.UF, "PR");
  // The owner came with a CPF tag, which goes to the field shared by both documents.
  EXPECT_EQ(r.veicTracao.prop.CNPJCPF, "33333333333");
  // The owner's state is MG and the vehicle's is PR, checked above. Both tags are called UF and
  // prop comes first in the text, so a search by name alone would mix them up.
  EXPECT_EQ(r.veicTracao.prop.UF, "MG");
  EXPECT_EQ(r.veicTracao.prop.tpProp, TtpProp::tpOutros);
  ASSERT_EQ(r.veicTracao.condutor.Count(), 1);
  EXPECT_EQ(r.veicTracao.condutor[0]->xNome, "ANA");
  // The voucher goes to rodo.valePed, not to the separate group under infANTT.
  ASSERT_EQ(r.valePed.disp.Count(), 1);
  EXPECT_EQ(r.valePed.disp[0]->CNPJForn, "11222333000181");
  EXPECT_EQ(r.valePed.disp[0]->CNPJPg, "44555666000199");
  EXPECT_EQ(r.valePed.disp[0]->nCompra, "9");
  // The older voucher has no value.
  EXPECT_DOUBLE_EQ(r.valePed.disp[0]->vValePed, 0);
  ASSERT_EQ(r.lacRodo.Count(), 1);
  EXPECT_EQ(r.lacRodo[0]->nLacre, "LR1");
}

// The first voucher is paid by a person and the second by a company; the contractors are a company
// and a foreigner.
TEST(MDFeXmlReader, ValePedagioDoPagadorPessoa) {
  TMDFe mdfe;
  Ler(mdfe, Manifesto(Rodo("<infANTT><RNTRC>12345678</RNTRC><infCIOT><CIOT>123456789012</CIOT><CPF>12345678901"
                           "</CPF></infCIOT><valePed><disp><CNPJForn>11222333000181</CNPJForn><CPFPg>12345678901"
                           "</CPFPg><nCompra>77</nCompra><vValePed>15.30</vValePed><tpValePed>02</tpValePed>"
                           "</disp><disp><CNPJForn>11222333000181</CNPJForn><CNPJPg>44555666000199</CNPJPg>"
                           "<vValePed>1</vValePed></disp><categCombVeic>07</categCombVeic></valePed>"
                           "<infContratante><xNome>CONTRATANTE</xNome><CNPJ>44555666000199</CNPJ><infContrato>"
                           "<NroContrato>C-1</NroContrato><vContratoGlobal>99.90</vContratoGlobal></infContrato>"
                           "</infContratante><infContratante><idEstrangeiro>EX123</idEstrangeiro>"
                           "</infContratante></infANTT>")));
  const TinfANTT& a = mdfe.rodo.infANTT;
  EXPECT_EQ(a.RNTRC, "12345678");
  ASSERT_EQ(a.infCIOT.Count(), 1);
  EXPECT_EQ(a.infCIOT[0]->CIOT, "123456789012");
  // The CIOT's holder is a person here, and its CPF fills the shared field.
  EXPECT_EQ(a.infCIOT[0]->CNPJCPF, "12345678901");
  // The code is not the number of axles: 07 is the combination with five.
  EXPECT_EQ(a.valePed.categCombVeic, TcategCombVeic::tcVeicCom5Eixos);
  ASSERT_EQ(a.valePed.disp.Count(), 2);
  // There is no separate field for the payer's CPF: CPFPg is stored in CNPJPg, so code that uses
  // the field must accept 11 digits as well as 14.
  EXPECT_EQ(a.valePed.disp[0]->CNPJPg, "12345678901");
  EXPECT_EQ(a.valePed.disp[0]->nCompra, "77");
  EXPECT_DOUBLE_EQ(a.valePed.disp[0]->vValePed, 15.3);
  EXPECT_EQ(a.valePed.disp[0]->tpValePed, TtpValePed::tvpCupom);
  EXPECT_EQ(a.valePed.disp[1]->CNPJPg, "44555666000199");
  // This voucher has no tpValePed tag, which reads as "none" and raises no error.
  EXPECT_EQ(a.valePed.disp[1]->tpValePed, TtpValePed::tvpNenhum);
  ASSERT_EQ(a.infContratante.Count(), 2);
  EXPECT_EQ(a.infContratante[0]->xNome, "CONTRATANTE");
  EXPECT_EQ(a.infContratante[0]->CNPJCPF, "44555666000199");
  EXPECT_EQ(a.infContratante[0]->infContrato.NroContrato, "C-1");
  EXPECT_DOUBLE_EQ(a.infContratante[0]->infContrato.vContratoGlobal, 99.9);
  EXPECT_EQ(a.infContratante[1]->idEstrangeiro, "EX123");
  // The foreigner has neither CNPJ nor CPF, and the shared field stays empty.
  EXPECT_EQ(a.infContratante[1]->CNPJCPF, "");
}

// The two indicators follow different rules. indAltoDesemp is yes when its tag is there, even
// holding 0, while indAntecipaAdiant goes by the value: 0 is no and 1 is yes. With both tags
// absent both are no.
TEST(MDFeXmlReader, PagamentoDoFrete) {
  struct Caso {
    const char* nome;
    const char* extra;  // indAltoDesemp and indAntecipaAdiant
    TIndicador altoDesemp;
    TIndicador antecipa;
  } casos[] = {
      {"ausentes", "", TIndicador::tiNao, TIndicador::tiNao},
      {"zero", "<indAltoDesemp>0</indAltoDesemp><indAntecipaAdiant>0</indAntecipaAdiant>", TIndicador::tiSim,
       TIndicador::tiNao},
      {"um", "<indAltoDesemp>1</indAltoDesemp><indAntecipaAdiant>1</indAntecipaAdiant>", TIndicador::tiSim,
       TIndicador::tiSim},
  };
  for (const Caso& c : casos) {
    std::string extra = c.extra;
    // The two tags belong at different places of infPag, so the text is cut where the second
    // begins. In the case "um" the first tag takes 32 characters and the rest starts at position
    // 32. When extra is empty, find returns npos, substr gives an empty text and both halves are
    // empty.
    const std::string alto = extra.substr(0, extra.find("<indAntecipaAdiant>"));
    const std::string antecipa = extra.substr(alto.size());
    TMDFe mdfe;
    Ler(mdfe, Manifesto(Rodo("<infANTT><infPag><xNome>PAGO</xNome><CPF>12345678901</CPF><Comp><tpComp>04</tpComp>"
                             "<vComp>10.5</vComp></Comp><vContrato>12.50</vContrato>" + alto +
                             "<indPag>1</indPag><vAdiant>3.00</vAdiant>" + antecipa +
                             "<infPrazo><nParcela>001</nParcela><dVenc>2021-08-01</dVenc><vParcela>5.00"
                             "</vParcela></infPrazo><infPrazo><nParcela>002</nParcela><dVenc>2021-09-01</dVenc>"
                             "<vParcela>4.50</vParcela></infPrazo><tpAntecip>2</tpAntecip><infBanc><codBanco>001"
                             "</codBanco><codAgencia>1234</codAgencia></infBanc></infPag></infANTT>")));
    ASSERT_EQ(mdfe.rodo.infANTT.infPag.Count(), 1) << c.nome;
    // Indexing the list gives a pointer to the item, hence the dereference; the reference stays
    // good while mdfe keeps the item.
    const TinfPagCollectionItem& p = *mdfe.rodo.infANTT.infPag[0];
    EXPECT_EQ(p.indAltoDesemp, c.altoDesemp) << c.nome;
    EXPECT_EQ(p.indAntecipaAdiant, c.antecipa) << c.nome;
    EXPECT_EQ(p.xNome, "PAGO") << c.nome;
    EXPECT_EQ(p.CNPJCPF, "12345678901") << c.nome;
    ASSERT_EQ(p.Comp.Count(), 1) << c.nome;
    EXPECT_EQ(p.Comp[0]->tpComp, TComp::tcFrete) << c.nome;
    EXPECT_DOUBLE_EQ(p.vContrato, 12.5) << c.nome;
    // The tag holds 1, which is payment in instalments; cash, the model's default, would not prove
    // that the tag was read.
    EXPECT_EQ(p.indPag, TIndPag::ipPrazo) << c.nome;
    EXPECT_DOUBLE_EQ(p.vAdiant, 3) << c.nome;
    ASSERT_EQ(p.infPrazo.Count(), 2) << c.nome;
    // The second instalment is checked, which also shows the order kept. Its number is numeric, so
    // "002" becomes 2.
    EXPECT_EQ(p.infPrazo[1]->nParcela, 2) << c.nome;
    EXPECT_DOUBLE_EQ(p.infPrazo[1]->dVenc, EncodeDate(2021, 9, 1)) << c.nome;
    EXPECT_DOUBLE_EQ(p.infPrazo[1]->vParcela, 4.5) << c.nome;
    EXPECT_EQ(p.tpAntecip, TtpAntecip::taPermiteAnteciparComConfirmacao) << c.nome;
    // The bank code is text and keeps its leading zeros, unlike the instalment number.
    EXPECT_EQ(p.infBanc.codBanco, "001") << c.nome;
    EXPECT_EQ(p.infBanc.codAgencia, "1234") << c.nome;
  }
}

// Only the modal ide.modal names is read.
TEST(MDFeXmlReader, SoOModalEscolhido) {
  // The four groups sit together in one infModal, so only ide.modal can decide which is read; the
  // groups present in the text do not.
  const std::string modais =
      "<infModal versaoModal=\"3.00\"><rodo><infANTT><RNTRC>12345678</RNTRC></infANTT></rodo>"
      "<aereo><nac>PR</nac><matr>ABCD</matr><nVoo>AB1234</nVoo><cAerEmb>GRU</cAerEmb><cAerDes>POA</cAerDes>"
      "<dVoo>2021-07-06</dVoo></aereo>"
      "<aquav><irin>IR1</irin><tpNav>1</tpNav><MMSI>123456789</MMSI><infEmbComb><cEmbComb>EC</cEmbComb>"
      "<xBalsa>BALSA</xBalsa></infEmbComb><infUnidTranspVazia><idUnidTranspVazia>UT</idUnidTranspVazia>"
      "<tpUnidTranspVazia>3</tpUnidTranspVazia></infUnidTranspVazia></aquav>"
      "<ferrov><trem><xPref>PX1</xPref><dhTrem>2021-07-06T10:20:30</dhTrem><xOri>ABC</xOri><xDest>DEF</xDest>"
      "<qVag>2</qVag></trem><vag><pesoBC>10.123</pesoBC><serie>SER</serie><nVag>123</nVag><TU>8.25</TU></vag>"
      "</ferrov></infModal>";
  for (const char* modal : {"1", "2", "3", "4"}) {
    TMDFe mdfe;
    Ler(mdfe, Manifesto(modais, "3.00", std::string("<modal>") + modal + "</modal>"));
    // Made a string so that == compares the text; between two const char* it would compare
    // addresses.
    const std::string m = modal;
    // For a modal not chosen, its group must stay as a new manifest has it: empty text, zero
    // number or date, empty list. With "2", for instance, only the two aereo checks expect
    // something.
    EXPECT_EQ(mdfe.rodo.infANTT.RNTRC, m == "1" ? "12345678" : "") << m;
    EXPECT_EQ(mdfe.aereo.nVoo, m == "2" ? "AB1234" : "") << m;
    EXPECT_DOUBLE_EQ(mdfe.aereo.dVoo, m == "2" ? EncodeDate(2021, 7, 6) : 0) << m;
    EXPECT_EQ(mdfe.aquav.MMSI, m == "3" ? "123456789" : "") << m;
    EXPECT_EQ(mdfe.aquav.infEmbComb.Count(), m == "3" ? 1 : 0) << m;
    EXPECT_EQ(mdfe.ferrov.vag.Count(), m == "4" ? 1 : 0) << m;
    EXPECT_EQ(mdfe.ferrov.qVag, m == "4" ? 2 : 0) << m;
  }
  TMDFe mdfe;
  // The loop shows only that the groups are told apart. This reading and the next look at more
  // fields of the rail and water groups, decimals and date with time included.
  Ler(mdfe, Manifesto(modais, "3.00", "<modal>4</modal>"));
  EXPECT_DOUBLE_EQ(mdfe.ferrov.dhTrem, EncodeDate(2021, 7, 6) + EncodeTime(10, 20, 30, 0));
  EXPECT_DOUBLE_EQ(mdfe.ferrov.vag[0]->pesoBC, 10.123);
  EXPECT_DOUBLE_EQ(mdfe.ferrov.vag[0]->TU, 8.25);
  TMDFe aquav;
  Ler(aquav, Manifesto(modais, "3.00", "<modal>3</modal>"));
  // The navigation type 1 is cabotage, and the vessel code 3 checked below is a ship.
  EXPECT_EQ(aquav.aquav.tpNav, TTipoNavegacao::tnCabotagem);
  EXPECT_EQ(aquav.aquav.infEmbComb[0]->xBalsa, "BALSA");
  EXPECT_EQ(aquav.aquav.infUnidTranspVazia[0]->tpUnidTranspVazia, TUnidTransp::utNavio);
}

// The units nest: the document holds a transport unit, which holds a cargo unit, and each has
// seals and an apportioned quantity of its own under the same tag names.
TEST(MDFeXmlReader, UnidadesDeTransporteECargaDeUmDocumento) {
  TMDFe mdfe;
  Ler(mdfe, Manifesto(Documento(
                "infCTe",
                "<chCTe>41190806117473000150570010000586251016759484</chCTe><indReentrega>1</indReentrega>"
                "<infUnidTransp><tpUnidTransp>2</tpUnidTransp><idUnidTransp>R1</idUnidTransp><lacUnidTransp>"
                "<nLacre>S1</nLacre></lacUnidTransp><infUnidCarga><tpUnidCarga>3</tpUnidCarga><idUnidCarga>P1"
                "</idUnidCarga><lacUnidCarga><nLacre>S3</nLacre></lacUnidCarga><qtdRat>1.50</qtdRat>"
                "</infUnidCarga><qtdRat>2.125</qtdRat></infUnidTransp><peri><nONU>1203</nONU><qTotProd>10 L"
                "</qTotProd></peri><infEntregaParcial><qtdTotal>10.5</qtdTotal><qtdParcial>2.25</qtdParcial>"
                "</infEntregaParcial><indPrestacaoParcial>1</indPrestacaoParcial><infNFePrestParcial><chNFe>"
                "41190806117473000150550010000586251016759484</chNFe></infNFePrestParcial>")));
  const TinfCTeCollectionItem& c = *mdfe.infDoc.infMunDescarga[0]->infCTe[0];
  // The municipality's name comes from the Documento helper that wraps the text, so the document
  // is hung under the right parent.
  EXPECT_EQ(mdfe.infDoc.infMunDescarga[0]->xMunDescarga, "JOINVILLE");
  EXPECT_EQ(c.chCTe, "41190806117473000150570010000586251016759484");
  // This indicator is kept as text, unlike indPrestacaoParcial below, which becomes an enumeration
  // value.
  EXPECT_EQ(c.indReentrega, "1");
  ASSERT_EQ(c.infUnidTransp.Count(), 1);
  const TinfUnidTranspCollectionItem& u = *c.infUnidTransp[0];
  EXPECT_EQ(u.tpUnidTransp, TUnidTransp::utRodoReboque);
  EXPECT_EQ(u.lacUnidTransp[0]->nLacre, "S1");
  // The cargo unit's qtdRat of 1.50 comes earlier in the text than this one. Reading 2.125 here
  // shows that the value is taken from the unit's own tag and not from the nested one.
  EXPECT_DOUBLE_EQ(u.qtdRat, 2.125);
  ASSERT_EQ(u.infUnidCarga.Count(), 1);
  EXPECT_EQ(u.infUnidCarga[0]->tpUnidCarga, TUnidCarga::ucPallet);
  EXPECT_EQ(u.infUnidCarga[0]->lacUnidCarga[0]->nLacre, "S3");
  EXPECT_DOUBLE_EQ(u.infUnidCarga[0]->qtdRat, 1.5);
  ASSERT_EQ(c.peri.Count(), 1);
  // A quantity with its unit written in it, so it has to be text.
  EXPECT_EQ(c.peri[0]->qTotProd, "10 L");
  EXPECT_DOUBLE_EQ(c.infEntregaParcial.qtdTotal, 10.5);
  EXPECT_DOUBLE_EQ(c.infEntregaParcial.qtdParcial, 2.25);
  EXPECT_EQ(c.indPrestacaoParcial, TIndicadorEx::tieSim);
  ASSERT_EQ(c.infNFePrestParcial.Count(), 1);
}

TEST(MDFeXmlReader, NumeroDaNotaDePapelQueNaoEhNumeroLeComoZero) {
  // Only the first entry names its type, a pair of const char* and int; the other two are
  // converted to it. Without a typed first entry the list's type could not be deduced.
  for (const auto& [texto, esperado] : {std::pair{"4567", 4567}, {"A12", 0}, {"", 0}}) {
    TMDFe mdfe;
    Ler(mdfe, Manifesto(Documento("infNF", std::string("<CNPJ>11222333000181</CNPJ><UF>SC</UF><nNF>") + texto +
                                               "</nNF><serie>3</serie><vNF>2.5</vNF>")));
    const TinfNFCollectionItem& nf = *mdfe.infDoc.infMunDescarga[0]->infNF[0];
    // A number with letters and an empty one both read as 0 and nothing is thrown, so a 0 here can
    // also mean a text that was not a number.
    EXPECT_EQ(nf.nNF, esperado) << texto;
    // The fields after the bad number are still read, so it does not stop the document's reading.
    EXPECT_EQ(nf.serie, 3) << texto;
    EXPECT_DOUBLE_EQ(nf.vNF, 2.5) << texto;
  }
}

// A second text replaces the lists whose parent it holds; the others stay.
TEST(MDFeXmlReader, SegundaLeituraNoMesmoManifesto) {
  TMDFe mdfe;
  // The first text fills lists of both kinds: seg, lacres and autXML directly under infMDFe, and
  // the others inside infDoc and ide.
  Ler(mdfe, Manifesto(Documento("infNFe", "<chNFe>1</chNFe>") +
                      "<seg><nApol>A1</nApol><nAver>X</nAver></seg><lacres><nLacre>L1</nLacre></lacres>"
                      "<lacres><nLacre>L2</nLacre></lacres><autXML><CNPJ>11222333000181</CNPJ></autXML>",
                      "3.00", "<modal>1</modal><infPercurso><UFPer>SP</UFPer></infPercurso>"));
  // Two seals before the second reading make the later count tell: replaced gives 1, appended
  // would give 3.
  ASSERT_EQ(mdfe.lacres.Count(), 2);
  // This text has neither ide nor infDoc, and of the lists directly under infMDFe it holds only
  // lacres.
  Ler(mdfe, std::string("<MDFe><infMDFe Id=\"") + teste::kId + "\" versao=\"3.00\"><lacres><nLacre>L9"
            "</nLacre></lacres></infMDFe></MDFe>");
  // Directly under infMDFe: always emptied.
  ASSERT_EQ(mdfe.lacres.Count(), 1);
  EXPECT_EQ(mdfe.lacres[0]->nLacre, "L9");
  // Absent from the second text and emptied all the same, so what the first reading left is gone.
  // Whoever reads twice into one manifest must not count on these lists being kept.
  EXPECT_EQ(mdfe.seg.Count(), 0);
  EXPECT_EQ(mdfe.autXML.Count(), 0);
  // Their groups are absent: kept.
  ASSERT_EQ(mdfe.infDoc.infMunDescarga.Count(), 1);
  // The nested items survive with their content, so after two readings a manifest may hold parts
  // of both texts. A fresh TMDFe avoids that mix.
  EXPECT_EQ(mdfe.infDoc.infMunDescarga[0]->infNFe[0]->chNFe, "1");
  ASSERT_EQ(mdfe.ide.infPercurso.Count(), 1);
  EXPECT_EQ(mdfe.ide.infPercurso[0]->UFPer, "SP");
}

// The groups after the documents, read from one text. infMDFeSupl and Signature are siblings of
// infMDFe, not children of it.
TEST(MDFeXmlReader, SeguroProdutoEGruposDoFim) {
  TMDFe mdfe;
  Ler(mdfe, std::string("<MDFe><infMDFe Id=\"") + teste::kId + "\" versao=\"3.00\">"
            "<seg><infResp><respSeg>2</respSeg><CPF>12345678901</CPF></infResp><infSeg><xSeg>SEGURA</xSeg><CNPJ>"
            "11222333000181</CNPJ></infSeg><nApol>AP1</nApol><nAver>A1</nAver><nAver>A2</nAver></seg>"
            "<prodPred><tpCarga>05</tpCarga><xProd>PECAS</xProd><cEAN>7891234567895</cEAN><NCM>84713012</NCM>"
            "<infLotacao><infLocalCarrega><CEP>83705570</CEP></infLocalCarrega><infLocalDescarrega><latitude>"
            "-25.123456</latitude><longitude>-49.5</longitude></infLocalDescarrega></infLotacao></prodPred>"
            "<tot><qCTe>1</qCTe><qCT>2</qCT><qNFe>3</qNFe><qNF>4</qNF><qMDFe>5</qMDFe><vCarga>33.19</vCarga>"
            "<cUnid>02</cUnid><qCarga>10.1234</qCarga></tot><autXML><CPF>12345678901</CPF></autXML>"
            "<infAdic><infAdFisco>FISCO</infAdFisco><infCpl>CPL &amp; mais</infCpl></infAdic>"
            "<infRespTec><CNPJ>06117473000150</CNPJ><xContato>WANDREY</xContato><email>w@x.com.br</email>"
            "<fone>04431414900</fone><idCSRT>001</idCSRT><hashCSRT>aGFzaA==</hashCSRT></infRespTec>"
            "</infMDFe><infMDFeSupl><qrCodMDFe><![CDATA[https://q.example/qr?chMDFe=1&tpAmb=2]]></qrCodMDFe>"
            "</infMDFeSupl><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><Reference URI=\"#"
            "MDFe1\"><DigestValue>ZGln</DigestValue></Reference></SignedInfo><SignatureValue>c2ln"
            "</SignatureValue><KeyInfo><X509Data><X509Certificate>Y2VydA==</X509Certificate></X509Data>"
            "</KeyInfo></Signature></MDFe>");
  ASSERT_EQ(mdfe.seg.Count(), 1);
  const TSegCollectionItem& s = *mdfe.seg[0];
  EXPECT_EQ(s.respSeg, TRspSegMDFe::rsTomadorServico);
  // The insurance has two documents: the one of infResp goes to CNPJCPF and the insurer's, from
  // infSeg, to CNPJ.
  EXPECT_EQ(s.CNPJCPF, "12345678901");
  EXPECT_EQ(s.xSeg, "SEGURA");
  EXPECT_EQ(s.CNPJ, "11222333000181");
  EXPECT_EQ(s.nApol, "AP1");
  // nAver repeats directly under seg with no group around it, and each tag becomes an item of
  // aver.
  ASSERT_EQ(s.aver.Count(), 2);
  EXPECT_EQ(s.aver[1]->nAver, "A2");
  EXPECT_EQ(mdfe.prodPred.tpCarga, TCarga::tcCargaGeral);
  EXPECT_EQ(mdfe.prodPred.NCM, "84713012");
  EXPECT_EQ(mdfe.prodPred.infLocalCarrega.CEP, 83705570);
  // The sign must survive, and the six decimals too.
  EXPECT_DOUBLE_EQ(mdfe.prodPred.infLocalDescarrega.latitude, -25.123456);
  EXPECT_DOUBLE_EQ(mdfe.prodPred.infLocalDescarrega.longitude, -49.5);
  // The five counters hold 1 to 5, so that a swap between tags with similar names would show.
  EXPECT_EQ(mdfe.tot.qCT, 2);
  EXPECT_EQ(mdfe.tot.qMDFe, 5);
  // The code 02 is the ton; the model's default is the cubic metre, so the value must have come
  // from the tag.
  EXPECT_EQ(mdfe.tot.cUnid, TUnidMed::uTON);
  EXPECT_DOUBLE_EQ(mdfe.tot.qCarga, 10.1234);
  EXPECT_EQ(mdfe.autXML[0]->CNPJCPF, "12345678901");
  EXPECT_EQ(mdfe.infAdic.infAdFisco, "FISCO");
  // The entity in the text comes back as a plain ampersand.
  EXPECT_EQ(mdfe.infAdic.infCpl, "CPL & mais");
  EXPECT_EQ(mdfe.infRespTec.CNPJ, "06117473000150");
  // This identifier is numeric, so "001" reads as 1 and its leading zeros are lost.
  EXPECT_EQ(mdfe.infRespTec.idCSRT, 1);
  EXPECT_EQ(mdfe.infRespTec.hashCSRT, "aGFzaA==");
  // The address is inside a CDATA section, where the ampersand is written as it is and must come
  // back unchanged.
  EXPECT_EQ(mdfe.infMDFeSupl.qrCodMDFe, "https://q.example/qr?chMDFe=1&tpAmb=2");
  // The URI is an attribute of Reference, while the other three values are element texts.
  // Signature declares a default namespace of its own, and its parts are found all the same.
  EXPECT_EQ(mdfe.signature.URI, "#MDFe1");
  // The signature's values are kept as the Base64 text they came in, not decoded.
  EXPECT_EQ(mdfe.signature.DigestValue, "ZGln");
  EXPECT_EQ(mdfe.signature.SignatureValue, "c2ln");
  EXPECT_EQ(mdfe.signature.X509Certificate, "Y2VydA==");
}

// A published sample, every field it holds.
TEST(MDFeXmlReader, AmostraComPagamentoPIX) {
  TMDFe mdfe;
  Ler(mdfe, teste::AmostraPIX());
  // The sample and the checks of its fields come from the same helper, so a change to one has to
  // be matched in the other.
  teste::ConferirAmostraPIX(mdfe);
  // The 3.00 road group has its RNTRC in infANTT only.
  EXPECT_EQ(mdfe.rodo.RNTRC, "");
}

}  // namespace
}  // namespace vero::documents::mdfe
