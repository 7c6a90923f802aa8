// The older MDF-e reader: its frame, the text rules that set it apart
// (first RNTRC of the road group, a vehicle's UF, a transport unit's own
// qtdRat, the version gates) and the published samples field by field.

#include <gtest/gtest.h>

#include <string>

#include "documents/mdfe/vkmdfeMDFeR.h"
#include "documents/tests/mdfe/AmostraPIX.h"
#include "documents/tests/mdfe/MDFeTextos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::mdfe {
namespace {

using teste::Documento;
using teste::Manifesto;
using teste::Rodo;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeTime;

// The reader fills the TMDFe passed in, so the results outlive leitor, and a test may preset
// fields to see which ones a read touches. ASSERT_TRUE needs a void function and leaves only this
// helper: after a failed read the calling test carries on to its own checks.
void Ler(TMDFe& mdfe, const std::string& xml) {
  TMDFeR leitor(mdfe);
  leitor.Leitor().SetArquivo(xml);
  ASSERT_TRUE(leitor.LerXml());
}

// Gives the message of the exception the read throws. An empty text means that nothing was thrown,
// whatever LerXml returned, so the helper suits inputs with a known message. An exception of an
// unrelated type is not caught here and fails the test through gtest.
std::string Falha(TMDFe& mdfe, const std::string& xml) {
  TMDFeR leitor(mdfe);
  leitor.Leitor().SetArquivo(xml);
  try {
    leitor.LerXml();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "";
}

TEST(MDFeR, FalhasDoQuadro) {
  // An Id with no digits counts as a missing one, and an empty versao as an absent one, so each
  // pair shares a message. The last row passes the frame and fails on the protocol's environment
  // code, 3, where the conversion throws instead of taking a default.
  struct Caso {
    const char* nome;
    std::string xml;
    const char* mensagem;
  } casos[] = {
      {"sem_id", "<MDFe><infMDFe versao=\"3.00\"><ide/></infMDFe></MDFe>", "Não encontrei o atributo: Id"},
      {"id_sem_digitos", "<MDFe><infMDFe Id=\"MDFe\" versao=\"3.00\"></infMDFe></MDFe>",
       "Não encontrei o atributo: Id"},
      {"sem_versao", std::string("<MDFe><infMDFe Id=\"") + teste::kId + "\"></infMDFe></MDFe>",
       "Não encontrei o atributo: versao"},
      {"versao_vazia", std::string("<MDFe><infMDFe Id=\"") + teste::kId + "\" versao=\"\"></infMDFe></MDFe>",
       "Não encontrei o atributo: versao"},
      {"ambiente_do_protocolo", teste::Processado(Manifesto(""), "3"),
       "Valor string inválido para TVozuTipoAmbiente: 3"},
  };
  for (const Caso& c : casos) {
    TMDFe mdfe;
    EXPECT_EQ(Falha(mdfe, c.xml), c.mensagem) << c.nome;
  }
}

TEST(MDFeR, VersaoComVirgulaLeComoComPonto) {
  // Both spellings must give 3.0. The version decides which groups are read, so a misread comma
  // would also change what is taken from the rest of the manifest.
  for (const char* v : {"3.00", "3,00"}) {
    TMDFe mdfe;
    Ler(mdfe, Manifesto("", v));
    EXPECT_DOUBLE_EQ(mdfe.infMDFe.versao, 3.0) << v;
    EXPECT_EQ(mdfe.infMDFe.Id, teste::kId);
  }
}

TEST(MDFeR, ProtocoloLidoSoQuandoPresente) {
  TMDFe semProt;
  // A value set beforehand survives a read without a protocol: the reader leaves nProt alone
  // rather than clearing it. Whoever reuses a TMDFe for a second manifest may keep the first one's
  // protocol.
  semProt.procMDFe.nProt = "anterior";
  Ler(semProt, Manifesto(""));
  EXPECT_EQ(semProt.procMDFe.nProt, "anterior");

  TMDFe mdfe;
  Ler(mdfe, teste::Processado(Manifesto("")));
  const TProcDFe& p = mdfe.procMDFe;
  EXPECT_EQ(p.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(p.verAplic, "RS20190101");
  EXPECT_EQ(p.chDFe, "41190876676436000167580010000500001000437558");
  // Date and time add up to one number, in days with the time as a fraction: 15:10:20 is 54620 of
  // 86400 seconds, about 0.632.
  EXPECT_DOUBLE_EQ(p.dhRecbto, EncodeDate(2019, 8, 16) + EncodeTime(15, 10, 20, 0));
  EXPECT_EQ(p.nProt, "941190000000001");
  EXPECT_EQ(p.digVal, "c2ln");
  EXPECT_EQ(p.cStat, 100);
  EXPECT_EQ(p.xMotivo, "Autorizado o uso do MDF-e");
  EXPECT_EQ(p.cMsg, 7);
  EXPECT_EQ(p.xMsg, "aviso");
}

// The 3.00 indicators: "1" is yes, anything else no; 1.00 leaves them.
TEST(MDFeR, IndicadoresDaIdentificacaoPorVersao) {
  // In 3.00 an absent indicator is written as tiNao, not left alone: the third row, with no
  // elements, turns the preset yes into a no. In 1.00 the explicit 0 in the text is ignored and
  // the preset stays.
  struct Caso {
    const char* versao;
    const char* ide;
    TIndicador esperado;
  } casos[] = {
      {"3.00", "<indCanalVerde>1</indCanalVerde><indCarregaPosterior>1</indCarregaPosterior>", TIndicador::tiSim},
      {"3.00", "<indCanalVerde>0</indCanalVerde><indCarregaPosterior>2</indCarregaPosterior>", TIndicador::tiNao},
      {"3.00", "", TIndicador::tiNao},
      // Preset to yes below: 1.00 does not touch them.
      {"1.00", "<indCanalVerde>0</indCanalVerde><indCarregaPosterior>0</indCarregaPosterior>", TIndicador::tiSim},
  };
  for (const Caso& c : casos) {
    TMDFe mdfe;
    mdfe.ide.indCanalVerde = TIndicador::tiSim;
    mdfe.ide.indCarregaPosterior = TIndicador::tiSim;
    Ler(mdfe, Manifesto("", c.versao, std::string("<modal>1</modal>") + c.ide));
    EXPECT_EQ(mdfe.ide.indCanalVerde, c.esperado) << c.versao << c.ide;
    EXPECT_EQ(mdfe.ide.indCarregaPosterior, c.esperado) << c.versao << c.ide;
  }
}

TEST(MDFeR, VeiculoPrincipalDoLeiauteAntigoEhOTracao) {
  // The same vehicle text goes under both tag names and must land in veicTracao either way. Codes
  // turn into enum values, 03 into trCavaloMecanico and 02 into tcFechada, and the condutor groups
  // keep their order, so index 1 is RUI.
  const std::string veiculo =
      "<cInt>7</cInt><placa>ABC1234</placa><RENAVAM>123456789</RENAVAM><tara>15000</tara><capKG>500</capKG>"
      "<capM3>30</capM3><condutor><xNome>ANA</xNome><CPF>11111111111</CPF></condutor>"
      "<condutor><xNome>RUI</xNome><CPF>22222222222</CPF></condutor><tpRod>03</tpRod><tpCar>02</tpCar>"
      "<UF>PR</UF>";
  for (const char* tag : {"veicTracao", "veicPrincipal"}) {
    TMDFe mdfe;
    // In this 1.00 text RNTRC and CIOT stand directly under rodo, with no infANTT around them, and
    // are read from there.
    Ler(mdfe, Manifesto(Rodo(std::string("<RNTRC>87654321</RNTRC><CIOT>123456789012</CIOT><") + tag + ">" +
                             veiculo + "</" + tag + "><codAgPorto>AG1</codAgPorto>"),
                        "1.00"));
    const TveicTracao& v = mdfe.rodo.veicTracao;
    EXPECT_EQ(v.cInt, "7") << tag;
    EXPECT_EQ(v.placa, "ABC1234") << tag;
    EXPECT_EQ(v.RENAVAM, "123456789") << tag;
    EXPECT_EQ(v.tara, 15000) << tag;
    EXPECT_EQ(v.capKG, 500) << tag;
    EXPECT_EQ(v.capM3, 30) << tag;
    ASSERT_EQ(v.condutor.Count(), 2) << tag;
    EXPECT_EQ(v.condutor[1]->xNome, "RUI") << tag;
    EXPECT_EQ(v.condutor[1]->CPF, "22222222222") << tag;
    EXPECT_EQ(v.tpRod, TTipoRodado::trCavaloMecanico) << tag;
    EXPECT_EQ(v.tpCar, TTipoCarroceria::tcFechada) << tag;
    EXPECT_EQ(v.UF, "PR") << tag;
    EXPECT_EQ(mdfe.rodo.RNTRC, "87654321") << tag;
    EXPECT_EQ(mdfe.rodo.CIOT, "123456789012") << tag;
    EXPECT_EQ(mdfe.rodo.codAgPorto, "AG1") << tag;
  }
}

// The road group's own RNTRC is its first RNTRC, unless an owner group
// comes first.
TEST(MDFeR, RNTRCDoRodoEhOPrimeiroDoGrupo) {
  // The prop_antes row gives an empty text, not 99999999: an owner group ahead of the first RNTRC
  // stops the look-up, so the owner's number is not taken for the road group's. In prop_depois the
  // first RNTRC comes before the owner, and 12345678 stands.
  struct Caso {
    const char* nome;
    std::string rodo;
    const char* esperado;
  } casos[] = {
      {"sem_prop", "<infANTT><RNTRC>12345678</RNTRC></infANTT><veicTracao><placa>A</placa></veicTracao>",
       "12345678"},
      {"prop_depois", "<infANTT><RNTRC>12345678</RNTRC></infANTT><veicTracao><prop><RNTRC>99999999</RNTRC>"
                      "</prop></veicTracao>",
       "12345678"},
      // Not a layout order, but the rule reads the text as it comes.
      {"prop_antes", "<veicTracao><prop><RNTRC>99999999</RNTRC></prop></veicTracao><infANTT><RNTRC>12345678"
                     "</RNTRC></infANTT>",
       ""},
  };
  for (const Caso& c : casos) {
    TMDFe mdfe;
    Ler(mdfe, Manifesto(Rodo(c.rodo)));
    EXPECT_EQ(mdfe.rodo.RNTRC, c.esperado) << c.nome;
    // infANTT.RNTRC is read from its own group and is 12345678 in all three orders; only
    // rodo.RNTRC depends on the position.
    EXPECT_EQ(mdfe.rodo.infANTT.RNTRC, "12345678") << c.nome;
  }
}

// With an owner group, the vehicle's UF is taken only right after tpCar.
TEST(MDFeR, UFDoVeiculoComESemProprietario) {
  // The owner has a UF of its own, MG. No row expects MG for the vehicle, so a reader that simply
  // took the first UF inside the vehicle's text would fail the rows that include this group.
  const std::string prop = "<prop><CPF>33333333333</CPF><RNTRC>11112222</RNTRC><xNome>DONO</xNome><IE>ISENTO</IE>"
                           "<UF>MG</UF><tpProp>1</tpProp></prop>";
  // Right after means literally adjacent: in uf_fora_do_lugar a single space between the end of
  // tpCar and UF is enough for the UF to be passed over. Without an owner there is no second UF to
  // confuse it with, and RS is read.
  struct Caso {
    const char* nome;
    std::string veiculo;
    const char* esperado;
  } casos[] = {
      {"uf_apos_tpCar", "<placa>A</placa>" + prop + "<tpCar>02</tpCar><UF>SP</UF>", "SP"},
      {"uf_fora_do_lugar", "<placa>A</placa>" + prop + "<tpCar>02</tpCar> <UF>SP</UF>", "XX"},
      {"sem_uf", "<placa>A</placa>" + prop + "<tpCar>02</tpCar>", "XX"},
      {"sem_prop", "<placa>A</placa><tpCar>02</tpCar><UF>RS</UF>", "RS"},
  };
  for (const Caso& c : casos) {
    TMDFe mdfe;
    // Presetting XX tells a field left alone from one that was cleared: an untouched UF stays XX,
    // while an emptied one would be blank.
    mdfe.rodo.veicTracao.UF = "XX";
    Ler(mdfe, Manifesto(Rodo("<veicTracao>" + c.veiculo + "</veicTracao><veicReboque>" + c.veiculo +
                             "<capKG>1</capKG></veicReboque>")));
    EXPECT_EQ(mdfe.rodo.veicTracao.UF, c.esperado) << c.nome;
    ASSERT_EQ(mdfe.rodo.veicReboque.Count(), 1) << c.nome;
    // A new trailer starts with an empty UF.
    const std::string reboque = std::string(c.esperado) == "XX" ? "" : c.esperado;
    EXPECT_EQ(mdfe.rodo.veicReboque[0]->UF, reboque) << c.nome;
  }
  // The vehicle has no UF here, yet the owner's MG must still reach prop.UF, so the two are read
  // separately. The owner's CPF goes into CNPJCPF, and tpProp 1 becomes tpTACIndependente.
  TMDFe mdfe;
  Ler(mdfe, Manifesto(Rodo("<veicTracao><placa>A</placa>" + prop + "<tpCar>02</tpCar></veicTracao>")));
  const Tprop& p = mdfe.rodo.veicTracao.prop;
  EXPECT_EQ(p.CNPJCPF, "33333333333");
  EXPECT_EQ(p.RNTRC, "11112222");
  EXPECT_EQ(p.xNome, "DONO");
  EXPECT_EQ(p.IE, "ISENTO");
  EXPECT_EQ(p.UF, "MG");
  EXPECT_EQ(p.tpProp, TtpProp::tpTACIndependente);
}

TEST(MDFeR, QtdRatDaUnidadeDeTransporteEhOQueVemDepoisDasCargas) {
  // The 1.5 inside infUnidCarga must not be mistaken for the unit's own quantity, so so_na_carga
  // expects 0 for the unit. 2.123456 becomes 2.1235, rounded to four decimals and not cut to
  // 2.1234. A comma works as the decimal sign, as in 3,25. A cargaQtd of -1 is this table's mark
  // for a row with no load group.
  struct Caso {
    const char* nome;
    std::string unidade;
    double unidadeQtd;
    double cargaQtd;
  } casos[] = {
      {"propria_apos_carga",
       "<tpUnidTransp>1</tpUnidTransp><idUnidTransp>ABC1234</idUnidTransp><infUnidCarga><tpUnidCarga>1"
       "</tpUnidCarga><idUnidCarga>C1</idUnidCarga><qtdRat>1.5</qtdRat></infUnidCarga><qtdRat>2.123456</qtdRat>",
       2.1235, 1.5},
      {"so_na_carga",
       "<tpUnidTransp>1</tpUnidTransp><idUnidTransp>ABC1234</idUnidTransp><infUnidCarga><tpUnidCarga>1"
       "</tpUnidCarga><idUnidCarga>C1</idUnidCarga><qtdRat>1,5</qtdRat></infUnidCarga>",
       0, 1.5},
      {"sem_carga", "<tpUnidTransp>1</tpUnidTransp><idUnidTransp>ABC1234</idUnidTransp><qtdRat>3,25</qtdRat>", 3.25,
       -1},
  };
  for (const Caso& c : casos) {
    TMDFe mdfe;
    Ler(mdfe, Manifesto(Documento("infNFe", "<chNFe>41190806117473000150550010000586251016759484</chNFe>"
                                            "<infUnidTransp>" + c.unidade + "</infUnidTransp>")));
    ASSERT_EQ(mdfe.infDoc.infMunDescarga.Count(), 1) << c.nome;
    const auto& nfe = *mdfe.infDoc.infMunDescarga[0]->infNFe[0];
    ASSERT_EQ(nfe.infUnidTransp.Count(), 1) << c.nome;
    const TinfUnidTranspCollectionItem& u = *nfe.infUnidTransp[0];
    EXPECT_EQ(u.tpUnidTransp, TUnidTransp::utRodoTracao) << c.nome;
    EXPECT_EQ(u.idUnidTransp, "ABC1234") << c.nome;
    EXPECT_DOUBLE_EQ(u.qtdRat, c.unidadeQtd) << c.nome;
    if (c.cargaQtd < 0) {
      EXPECT_EQ(u.infUnidCarga.Count(), 0) << c.nome;
    } else {
      ASSERT_EQ(u.infUnidCarga.Count(), 1) << c.nome;
      EXPECT_DOUBLE_EQ(u.infUnidCarga[0]->qtdRat, c.cargaQtd) << c.nome;
      EXPECT_EQ(u.infUnidCarga[0]->idUnidCarga, "C1") << c.nome;
    }
  }
}

TEST(MDFeR, PagamentoDoFrete) {
  // A template with three markers: %P for indPag, %A for the optional indAntecipaAdiant and %B for
  // the bank data. Both instalments are in the text for all rows, also for the one paid at sight,
  // so the count expected later depends on indPag and not on what the text holds.
  const std::string pagamento =
      "<infPag><xNome>PAGO</xNome><CNPJ>11222333000181</CNPJ><Comp><tpComp>01</tpComp><vComp>10.5</vComp>"
      "</Comp><Comp><tpComp>99</tpComp><vComp>2</vComp><xComp>Outros</xComp></Comp><vContrato>12.50</vContrato>"
      "<indAltoDesemp>1</indAltoDesemp><indPag>%P</indPag><vAdiant>3.00</vAdiant>%A"
      "<infPrazo><nParcela>001</nParcela><dVenc>2021-08-01</dVenc><vParcela>5.00</vParcela></infPrazo>"
      "<infPrazo><nParcela>002</nParcela><dVenc>2021-09-01</dVenc><vParcela>4.50</vParcela></infPrazo>"
      "<tpAntecip>1</tpAntecip><infBanc>%B</infBanc></infPag>";
  struct Caso {
    const char* nome;
    const char* indPag;
    const char* antecipa;
    const char* banco;
    int parcelas;
    TIndicador antecipaEsperado;
  } casos[] = {
      {"prazo_sem_antecipa", "1", "", "<codBanco>001</codBanco><codAgencia>1234</codAgencia>", 2,
       TIndicador::tiSim},
      {"vista", "0", "<indAntecipaAdiant>0</indAntecipaAdiant>", "<CNPJIPEF>44555666000199</CNPJIPEF>", 0,
       TIndicador::tiNao},
      {"prazo_antecipa", "1", "<indAntecipaAdiant>1</indAntecipaAdiant>",
       "<codBanco>001</codBanco><codAgencia>1234</codAgencia><PIX>chave@pix</PIX>", 2, TIndicador::tiSim},
  };
  for (const Caso& c : casos) {
    std::string xml = pagamento;
    // Each marker is two characters long and occurs once, and no inserted text has a percent sign,
    // so the order of the replacements does not matter. If a marker were taken out of the
    // template, find would give npos and replace would throw out_of_range.
    xml.replace(xml.find("%P"), 2, c.indPag);
    xml.replace(xml.find("%A"), 2, c.antecipa);
    xml.replace(xml.find("%B"), 2, c.banco);
    TMDFe mdfe;
    Ler(mdfe, Manifesto(Rodo("<infANTT><RNTRC>12345678</RNTRC>" + xml + "</infANTT>")));
    ASSERT_EQ(mdfe.rodo.infANTT.infPag.Count(), 1) << c.nome;
    const TinfPagCollectionItem& p = *mdfe.rodo.infANTT.infPag[0];
    EXPECT_EQ(p.xNome, "PAGO") << c.nome;
    EXPECT_EQ(p.CNPJCPF, "11222333000181") << c.nome;
    ASSERT_EQ(p.Comp.Count(), 2) << c.nome;
    // The components keep their document order. The codes 01 and 99 become tcValePedagio and
    // tcOutros, and xComp is given for the second alone.
    EXPECT_EQ(p.Comp[0]->tpComp, TComp::tcValePedagio) << c.nome;
    EXPECT_DOUBLE_EQ(p.Comp[0]->vComp, 10.5) << c.nome;
    EXPECT_EQ(p.Comp[1]->tpComp, TComp::tcOutros) << c.nome;
    EXPECT_EQ(p.Comp[1]->xComp, "Outros") << c.nome;
    EXPECT_DOUBLE_EQ(p.vContrato, 12.5) << c.nome;
    EXPECT_EQ(p.indAltoDesemp, TIndicador::tiSim) << c.nome;
    EXPECT_DOUBLE_EQ(p.vAdiant, 3) << c.nome;
    EXPECT_EQ(p.tpAntecip, TtpAntecip::taPermiteAntecipar) << c.nome;
    ASSERT_EQ(p.infPrazo.Count(), c.parcelas) << c.nome;
    // With indPag 0 the list is empty although the XML has two infPrazo groups, so item 1 may be
    // read only under this condition. nParcela is a number: 002 becomes 2.
    if (c.parcelas == 2) {
      EXPECT_EQ(p.infPrazo[1]->nParcela, 2) << c.nome;
      EXPECT_DOUBLE_EQ(p.infPrazo[1]->dVenc, EncodeDate(2021, 9, 1)) << c.nome;
      EXPECT_DOUBLE_EQ(p.infPrazo[1]->vParcela, 4.5) << c.nome;
    }
    // Made a std::string so that == compares the letters; between two const char pointers it would
    // compare addresses.
    const std::string nome = c.nome;
    if (nome == "prazo_sem_antecipa") {
      // Absent: the item's initial value, tiNao.
      EXPECT_EQ(p.indAntecipaAdiant, TIndicador::tiNao);
      EXPECT_EQ(p.infBanc.codBanco, "001");
      EXPECT_EQ(p.infBanc.codAgencia, "1234");
    } else if (nome == "vista") {
      EXPECT_EQ(p.indAntecipaAdiant, c.antecipaEsperado);
      EXPECT_EQ(p.infBanc.CNPJIPEF, "44555666000199");
      EXPECT_EQ(p.infBanc.codBanco, "");
    } else {
      EXPECT_EQ(p.indAntecipaAdiant, c.antecipaEsperado);
      EXPECT_EQ(p.infBanc.PIX, "chave@pix");
      // The text also gives codBanco 001, yet the field stays empty: when a PIX key is present the
      // reader takes it and passes over the bank code.
      EXPECT_EQ(p.infBanc.codBanco, "");
      EXPECT_EQ(p.infBanc.CNPJIPEF, "");
    }
  }
}

TEST(MDFeR, ValePedagioPorVersao) {
  // The payer is given here by CPFPg, which the reader puts in CNPJPg. That field can therefore
  // hold 11 digits, as with 12345678901 below, or 14, as in the 1.00 manifest.
  const std::string disp = "<disp><CNPJForn>11222333000181</CNPJForn><CPFPg>12345678901</CPFPg>"
                           "<nCompra>77</nCompra><vValePed>15.30</vValePed><tpValePed>02</tpValePed></disp>";
  TMDFe v3;
  Ler(v3, Manifesto(Rodo("<infANTT><RNTRC>12345678</RNTRC><valePed>" + disp +
                         "<categCombVeic>07</categCombVeic></valePed></infANTT>")));
  const TvalePed& a = v3.rodo.infANTT.valePed;
  // The code 07 stands for five axles, so it must go through the enum and not be used as an axle
  // count.
  EXPECT_EQ(a.categCombVeic, TcategCombVeic::tcVeicCom5Eixos);
  ASSERT_EQ(a.disp.Count(), 1);
  EXPECT_EQ(a.disp[0]->CNPJForn, "11222333000181");
  EXPECT_EQ(a.disp[0]->CNPJPg, "12345678901");
  EXPECT_EQ(a.disp[0]->nCompra, "77");
  EXPECT_DOUBLE_EQ(a.disp[0]->vValePed, 15.3);
  EXPECT_EQ(a.disp[0]->tpValePed, TtpValePed::tvpCupom);
  // In 3.00 the voucher is under infANTT and the list directly under rodo stays empty. Code that
  // uses the model must look in the place that fits the version.
  EXPECT_EQ(v3.rodo.valePed.disp.Count(), 0);

  // 1.00: the voucher under rodo, three fields only.
  TMDFe v1;
  Ler(v1, Manifesto(Rodo("<RNTRC>12345678</RNTRC><valePed><disp><CNPJForn>11222333000181</CNPJForn><CNPJPg>"
                         "44555666000199</CNPJPg><nCompra>9</nCompra><vValePed>1.00</vValePed></disp></valePed>"),
                    "1.00"));
  ASSERT_EQ(v1.rodo.valePed.disp.Count(), 1);
  EXPECT_EQ(v1.rodo.valePed.disp[0]->CNPJPg, "44555666000199");
  EXPECT_EQ(v1.rodo.valePed.disp[0]->nCompra, "9");
  // The text has a value of 1.00, but for this version the reader takes CNPJForn, CNPJPg and
  // nCompra and leaves vValePed at its initial 0.
  EXPECT_DOUBLE_EQ(v1.rodo.valePed.disp[0]->vValePed, 0);
}

// The groups a 1.00 manifest does not have are not read from one.
TEST(MDFeR, GruposSo300) {
  // One body serves both versions, so a difference in the result is due to versao. In seg two
  // document numbers must be kept apart: the CPF of infResp goes to CNPJCPF, and the insurer's
  // CNPJ from infSeg goes to CNPJ.
  const std::string corpo =
      Documento("infCTe", "<chCTe>41190806117473000150570010000586251016759484</chCTe><indReentrega>1"
                          "</indReentrega><peri><nONU>1203</nONU><qTotProd>10 L</qTotProd></peri>"
                          "<infEntregaParcial><qtdTotal>10.5</qtdTotal><qtdParcial>2.25</qtdParcial>"
                          "</infEntregaParcial><indPrestacaoParcial>1</indPrestacaoParcial>"
                          "<infNFePrestParcial><chNFe>41190806117473000150550010000586251016759484</chNFe>"
                          "</infNFePrestParcial>") +
      "<seg><infResp><respSeg>2</respSeg><CPF>12345678901</CPF></infResp><infSeg><xSeg>SEGURA</xSeg><CNPJ>"
      "11222333000181</CNPJ></infSeg><nApol>AP1</nApol><nAver>A1</nAver><nAver>A2</nAver></seg>"
      "<prodPred><tpCarga>05</tpCarga><xProd>PECAS</xProd><cEAN>7891234567895</cEAN><NCM>84713012</NCM>"
      "<infLotacao><infLocalCarrega><CEP>83705570</CEP></infLocalCarrega><infLocalDescarrega><latitude>"
      "-25.123456</latitude><longitude>-49,5</longitude></infLocalDescarrega></infLotacao></prodPred>";
  for (const char* versao : {"3.00", "1.00"}) {
    // For 1.00 the expected values are the initial ones: ttNenhum, tieNenhum, an empty text, 0 or
    // an empty list. chCTe is the exception, read in both versions, which shows that the document
    // itself was reached and only the newer parts were passed over.
    const bool v3 = std::string(versao) == "3.00";
    TMDFe mdfe;
    Ler(mdfe, Manifesto(corpo, versao, "<modal>1</modal><tpTransp>2</tpTransp>"));
    EXPECT_EQ(mdfe.ide.tpTransp, v3 ? TTransportadorMDFe::ttTAC : TTransportadorMDFe::ttNenhum) << versao;
    const TinfCTeCollectionItem& cte = *mdfe.infDoc.infMunDescarga[0]->infCTe[0];
    EXPECT_EQ(cte.chCTe, "41190806117473000150570010000586251016759484") << versao;
    EXPECT_EQ(cte.indReentrega, v3 ? "1" : "") << versao;
    EXPECT_EQ(cte.peri.Count(), v3 ? 1 : 0) << versao;
    EXPECT_DOUBLE_EQ(cte.infEntregaParcial.qtdParcial, v3 ? 2.25 : 0) << versao;
    EXPECT_EQ(cte.indPrestacaoParcial, v3 ? TIndicadorEx::tieSim : TIndicadorEx::tieNenhum) << versao;
    EXPECT_EQ(cte.infNFePrestParcial.Count(), v3 ? 1 : 0) << versao;
    ASSERT_EQ(mdfe.seg.Count(), v3 ? 1 : 0) << versao;
    EXPECT_EQ(mdfe.prodPred.xProd, v3 ? "PECAS" : "") << versao;
    // The checks below index peri[0] and seg[0], which do not exist for 1.00.
    if (!v3) continue;
    EXPECT_EQ(cte.peri[0]->nONU, "1203");
    EXPECT_EQ(cte.peri[0]->qTotProd, "10 L");
    EXPECT_DOUBLE_EQ(cte.infEntregaParcial.qtdTotal, 10.5);
    const TSegCollectionItem& s = *mdfe.seg[0];
    EXPECT_EQ(s.respSeg, TRspSegMDFe::rsTomadorServico);
    EXPECT_EQ(s.CNPJCPF, "12345678901");
    EXPECT_EQ(s.xSeg, "SEGURA");
    EXPECT_EQ(s.CNPJ, "11222333000181");
    EXPECT_EQ(s.nApol, "AP1");
    ASSERT_EQ(s.aver.Count(), 2);
    EXPECT_EQ(s.aver[1]->nAver, "A2");
    const TprodPred& p = mdfe.prodPred;
    EXPECT_EQ(p.tpCarga, TCarga::tcCargaGeral);
    EXPECT_EQ(p.cEAN, "7891234567895");
    EXPECT_EQ(p.NCM, "84713012");
    // The CEP is stored as a number, so one that starts with 0 loses that zero, and writing it out
    // again needs padding to eight digits.
    EXPECT_EQ(p.infLocalCarrega.CEP, 83705570);
    // Six decimals survive here, unlike the four of a unit's qtdRat. The longitude is written with
    // a comma, -49,5, and the sign is kept.
    EXPECT_DOUBLE_EQ(p.infLocalDescarrega.latitude, -25.123456);
    EXPECT_DOUBLE_EQ(p.infLocalDescarrega.longitude, -49.5);
  }
}

TEST(MDFeR, ModaisAereoAquaviarioEFerroviario) {
  // Three modal groups in one infModal, so that a single read covers them. The groups inside aquav
  // are lists, here with one item each, and their codes become enum values: 2 for the empty load
  // unit is ucULD, 3 for the empty transport unit is utNavio.
  const std::string modais =
      "<infModal versaoModal=\"3.00\"><aereo><nac>PR</nac><matr>ABCD</matr><nVoo>AB1234</nVoo><cAerEmb>GRU"
      "</cAerEmb><cAerDes>POA</cAerDes><dVoo>2021-07-06</dVoo></aereo>"
      "<aquav><CNPJAgeNav>11222333000181</CNPJAgeNav><irin>IR1</irin><tpEmb>01</tpEmb><cEmbar>E1</cEmbar>"
      "<xEmbar>NAVIO</xEmbar><nViag>V1</nViag><cPrtEmb>P1</cPrtEmb><cPrtDest>P2</cPrtDest><prtTrans>P3"
      "</prtTrans><tpNav>1</tpNav><infTermCarreg><cTermCarreg>T1</cTermCarreg><xTermCarreg>TERM 1"
      "</xTermCarreg></infTermCarreg><infTermDescarreg><cTermDescarreg>T2</cTermDescarreg><xTermDescarreg>"
      "TERM 2</xTermDescarreg></infTermDescarreg><infEmbComb><cEmbComb>EC</cEmbComb><xBalsa>BALSA"
      "</xBalsa></infEmbComb><infUnidCargaVazia><idUnidCargaVazia>UC</idUnidCargaVazia><tpUnidCargaVazia>2"
      "</tpUnidCargaVazia></infUnidCargaVazia><infUnidTranspVazia><idUnidTranspVazia>UT</idUnidTranspVazia>"
      "<tpUnidTranspVazia>3</tpUnidTranspVazia></infUnidTranspVazia></aquav>"
      "<ferrov><trem><xPref>PX1</xPref><dhTrem>2021-07-06T10:20:30</dhTrem><xOri>ABC</xOri><xDest>DEF</xDest>"
      "<qVag>2</qVag></trem><vag><pesoBC>10.123</pesoBC><pesoR>9.5</pesoR><tpVag>T</tpVag><serie>SER</serie>"
      "<nVag>123</nVag><nSeq>1</nSeq><TU>8,25</TU></vag><vag><serie>SE2</serie><nVag>124</nVag></vag>"
      "</ferrov></infModal>";
  TMDFe mdfe;
  // Every modal group present is read, whatever ide.modal says.
  Ler(mdfe, Manifesto(modais));
  const Taereo& a = mdfe.aereo;
  EXPECT_EQ(a.nac, "PR");
  EXPECT_EQ(a.matr, "ABCD");
  EXPECT_EQ(a.nVoo, "AB1234");
  EXPECT_EQ(a.cAerEmb, "GRU");
  EXPECT_EQ(a.cAerDes, "POA");
  EXPECT_DOUBLE_EQ(a.dVoo, EncodeDate(2021, 7, 6));
  const Taquav& q = mdfe.aquav;
  EXPECT_EQ(q.CNPJAgeNav, "11222333000181");
  EXPECT_EQ(q.irin, "IR1");
  EXPECT_EQ(q.xEmbar, "NAVIO");
  EXPECT_EQ(q.prtTrans, "P3");
  EXPECT_EQ(q.tpNav, TTipoNavegacao::tnCabotagem);
  ASSERT_EQ(q.infTermCarreg.Count(), 1);
  EXPECT_EQ(q.infTermCarreg[0]->xTermCarreg, "TERM 1");
  ASSERT_EQ(q.infTermDescarreg.Count(), 1);
  EXPECT_EQ(q.infTermDescarreg[0]->cTermDescarreg, "T2");
  ASSERT_EQ(q.infEmbComb.Count(), 1);
  EXPECT_EQ(q.infEmbComb[0]->xBalsa, "BALSA");
  ASSERT_EQ(q.infUnidCargaVazia.Count(), 1);
  EXPECT_EQ(q.infUnidCargaVazia[0]->tpUnidCargaVazia, TUnidCarga::ucULD);
  ASSERT_EQ(q.infUnidTranspVazia.Count(), 1);
  EXPECT_EQ(q.infUnidTranspVazia[0]->tpUnidTranspVazia, TUnidTransp::utNavio);
  const Tferrov& f = mdfe.ferrov;
  // The fields of trem are laid out flat in ferrov, while the vag groups form a list beside them.
  EXPECT_EQ(f.xPref, "PX1");
  // This text carries no time zone offset and is accepted as it is.
  EXPECT_DOUBLE_EQ(f.dhTrem, EncodeDate(2021, 7, 6) + EncodeTime(10, 20, 30, 0));
  EXPECT_EQ(f.xOri, "ABC");
  EXPECT_EQ(f.xDest, "DEF");
  EXPECT_EQ(f.qVag, 2);
  ASSERT_EQ(f.vag.Count(), 2);
  EXPECT_DOUBLE_EQ(f.vag[0]->pesoBC, 10.123);
  EXPECT_DOUBLE_EQ(f.vag[0]->TU, 8.25);
  EXPECT_EQ(f.vag[0]->nSeq, 1);
  // The second wagon has just serie and nVag. SE2 and 124 show that they come from its own group
  // and not from the first wagon's SER and 123.
  EXPECT_EQ(f.vag[1]->serie, "SE2");
  EXPECT_EQ(f.vag[1]->nVag, 124);
}

TEST(MDFeR, SuplementoEAssinatura) {
  TMDFe mdfe;
  // infMDFe may be empty: the frame is content with its Id and versao. The supplement and the
  // signature follow it as siblings, not as children.
  Ler(mdfe, std::string("<MDFe><infMDFe Id=\"") + teste::kId + "\" versao=\"3.00\"></infMDFe><infMDFeSupl>"
            "<qrCodMDFe><![CDATA[https://q.example/qr?chMDFe=1&amp;tpAmb=2]]></qrCodMDFe></infMDFeSupl>"
            "<Signature><SignedInfo><Reference URI=\"#" + teste::kId + "\"><DigestValue>ZGln</DigestValue>"
            "</Reference></SignedInfo><SignatureValue>c2ln</SignatureValue><KeyInfo><X509Data><X509Certificate>"
            "Y2VydA==</X509Certificate></X509Data></KeyInfo></Signature></MDFe>");
  // Two layers come off: the CDATA wrapper, and then the entity, which becomes a plain ampersand.
  // A standard XML parser leaves entities inside CDATA as they stand; this reader decodes them, so
  // replacing it with such a parser would change the address that is read.
  EXPECT_EQ(mdfe.infMDFeSupl.qrCodMDFe, "https://q.example/qr?chMDFe=1&tpAmb=2");
  // The URI keeps its leading #, so it must be stripped before being compared with infMDFe.Id.
  EXPECT_EQ(mdfe.signature.URI, std::string("#") + teste::kId);
  EXPECT_EQ(mdfe.signature.DigestValue, "ZGln");
  EXPECT_EQ(mdfe.signature.SignatureValue, "c2ln");
  EXPECT_EQ(mdfe.signature.X509Certificate, "Y2VydA==");
}

TEST(MDFeR, ListasEsvaziadasAoSeremAlcancadas) {
  TMDFe mdfe;
  // Old items are put in first to see which lists a read clears. Where the parent group is reached
  // the list is emptied before it is filled, so lacres ends with 2 items and not 3, and
  // infPercurso with 0. An absent infDoc keeps its old city, so reading a second manifest into the
  // same TMDFe can mix the two.
  mdfe.lacres.New()->nLacre = "velho";
  mdfe.autXML.New()->CNPJCPF = "velho";
  mdfe.ide.infPercurso.New()->UFPer = "XX";
  mdfe.infDoc.infMunDescarga.New()->xMunDescarga = "velha";
  // No infDoc: its list stays; ide is present, its lists are emptied.
  Ler(mdfe, Manifesto("<lacres><nLacre>L1</nLacre></lacres><lacres><nLacre>L2</nLacre></lacres>"
                      "<autXML><CPF>12345678901</CPF></autXML>"));
  ASSERT_EQ(mdfe.lacres.Count(), 2);
  EXPECT_EQ(mdfe.lacres[1]->nLacre, "L2");
  ASSERT_EQ(mdfe.autXML.Count(), 1);
  EXPECT_EQ(mdfe.autXML[0]->CNPJCPF, "12345678901");
  EXPECT_EQ(mdfe.ide.infPercurso.Count(), 0);
  ASSERT_EQ(mdfe.infDoc.infMunDescarga.Count(), 1);
  EXPECT_EQ(mdfe.infDoc.infMunDescarga[0]->xMunDescarga, "velha");
}

TEST(MDFeR, DocumentosDeUmaCidade) {
  // Tries the nesting from city to invoice to transport unit to load unit, with seals at the last
  // two levels. S1 and S2 belong to the transport unit and S3 to the load unit inside it; the
  // counts of 2 and 1 below show that inner seals are not credited to the outer unit.
  const std::string docs =
      "<infDoc><infMunDescarga><cMunDescarga>4209102</cMunDescarga><xMunDescarga>JOINVILLE</xMunDescarga>"
      "<infCT><nCT>123</nCT><serie>1</serie><subser>2</subser><dEmi>2021-07-01</dEmi><vCarga>100.50</vCarga>"
      "</infCT><infNF><CNPJ>11222333000181</CNPJ><UF>SC</UF><nNF>4567</nNF><serie>3</serie><dEmi>2021-07-02"
      "</dEmi><vNF>200.00</vNF><PIN>123456</PIN><infUnidTransp><tpUnidTransp>2</tpUnidTransp><idUnidTransp>R1"
      "</idUnidTransp><lacUnidTransp><nLacre>S1</nLacre></lacUnidTransp><lacUnidTransp><nLacre>S2</nLacre>"
      "</lacUnidTransp><infUnidCarga><tpUnidCarga>3</tpUnidCarga><idUnidCarga>P1</idUnidCarga><lacUnidCarga>"
      "<nLacre>S3</nLacre></lacUnidCarga></infUnidCarga></infUnidTransp></infNF>"
      "<infMDFeTransp><chMDFe>41190876676436000167580010000500001000437559</chMDFe><indReentrega>1"
      "</indReentrega><peri><nONU>1</nONU><xNomeAE>N</xNomeAE><xClaRisco>C</xClaRisco><grEmb>G</grEmb>"
      "<qTotProd>Q</qTotProd><qVolTipo>V</qVolTipo></peri></infMDFeTransp></infMunDescarga>"
      "<infMunDescarga><cMunDescarga>4106902</cMunDescarga><xMunDescarga>CURITIBA</xMunDescarga>"
      "</infMunDescarga></infDoc>";
  TMDFe mdfe;
  Ler(mdfe, Manifesto(docs));
  ASSERT_EQ(mdfe.infDoc.infMunDescarga.Count(), 2);
  const TinfMunDescargaCollectionItem& m = *mdfe.infDoc.infMunDescarga[0];
  EXPECT_EQ(m.cMunDescarga, 4209102);
  ASSERT_EQ(m.infCT.Count(), 1);
  // nCT is kept as text, while subser, nNF and PIN are numbers, so a leading zero would survive in
  // nCT but not in those.
  EXPECT_EQ(m.infCT[0]->nCT, "123");
  EXPECT_EQ(m.infCT[0]->subser, 2);
  EXPECT_DOUBLE_EQ(m.infCT[0]->dEmi, EncodeDate(2021, 7, 1));
  EXPECT_DOUBLE_EQ(m.infCT[0]->vCarga, 100.5);
  ASSERT_EQ(m.infNF.Count(), 1);
  const TinfNFCollectionItem& nf = *m.infNF[0];
  EXPECT_EQ(nf.UF, "SC");
  EXPECT_EQ(nf.nNF, 4567);
  EXPECT_EQ(nf.serie, 3);
  EXPECT_DOUBLE_EQ(nf.vNF, 200);
  EXPECT_EQ(nf.PIN, 123456);
  ASSERT_EQ(nf.infUnidTransp.Count(), 1);
  const TinfUnidTranspCollectionItem& u = *nf.infUnidTransp[0];
  EXPECT_EQ(u.tpUnidTransp, TUnidTransp::utRodoReboque);
  ASSERT_EQ(u.lacUnidTransp.Count(), 2);
  EXPECT_EQ(u.lacUnidTransp[1]->nLacre, "S2");
  ASSERT_EQ(u.infUnidCarga.Count(), 1);
  EXPECT_EQ(u.infUnidCarga[0]->tpUnidCarga, TUnidCarga::ucPallet);
  ASSERT_EQ(u.infUnidCarga[0]->lacUnidCarga.Count(), 1);
  EXPECT_EQ(u.infUnidCarga[0]->lacUnidCarga[0]->nLacre, "S3");
  ASSERT_EQ(m.infMDFeTransp.Count(), 1);
  EXPECT_EQ(m.infMDFeTransp[0]->indReentrega, "1");
  ASSERT_EQ(m.infMDFeTransp[0]->peri.Count(), 1);
  EXPECT_EQ(m.infMDFeTransp[0]->peri[0]->qVolTipo, "V");
  EXPECT_EQ(mdfe.infDoc.infMunDescarga[1]->xMunDescarga, "CURITIBA");
  // The second city has no documents; its empty list shows that the first city's infCT did not
  // spill over.
  EXPECT_EQ(mdfe.infDoc.infMunDescarga[1]->infCT.Count(), 0);
}

// cMDF and nNF are taken as whole texts, not by their digits.
TEST(MDFeR, CodigoENumeroDaNotaComoTextoInteiro) {
  // A12 gives 0 and not 12: a text that is not a number as a whole falls to 0 without an
  // exception, and so does an empty one. Leading zeros are accepted, 00043755 being 43755. The
  // first entry fixes the element type as a pair of const char* and int, which the two braced
  // entries then follow.
  for (const auto& [texto, esperado] : {std::pair{"00043755", 43755}, {"A12", 0}, {"", 0}}) {
    TMDFe mdfe;
    Ler(mdfe, std::string("<MDFe><infMDFe Id=\"") + teste::kId + "\" versao=\"3.00\"><ide><cMDF>" + texto +
                  "</cMDF></ide>" +
                  Documento("infNF", std::string("<CNPJ>11222333000181</CNPJ><nNF>") + texto + "</nNF>") +
                  "</infMDFe></MDFe>");
    EXPECT_EQ(mdfe.ide.cMDF, esperado) << texto;
    EXPECT_EQ(mdfe.infDoc.infMunDescarga[0]->infNF[0]->nNF, esperado) << texto;
  }
}

// A published sample, every field it holds.
TEST(MDFeR, AmostraComPagamentoPIX) {
  TMDFe mdfe;
  Ler(mdfe, teste::AmostraPIX());
  teste::ConferirAmostraPIX(mdfe);
  // The older reader's road RNTRC is the first of the road group.
  EXPECT_EQ(mdfe.rodo.RNTRC, "00000000");
}

}  // namespace
}  // namespace vero::documents::mdfe
