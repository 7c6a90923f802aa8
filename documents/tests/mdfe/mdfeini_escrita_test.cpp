// Writing the MDF-e INI layout: the refusals, the sections and keys in their
// order, the conditions, the value texts, and the round trip through the
// reader losing only what the layout cannot carry.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MDFeIniDeTeste.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::mdfe::testes {
namespace {

using vero::rtl::EncodeDateTime;
using Lista = std::vector<std::string>;

// A road manifest with something in every road group.
void PreencherRodoviario(TMDFe& m) {
  m.infMDFe.versao = 3.0;
  m.ide.cUF = 35;
  m.ide.mod = "58";
  m.ide.serie = 1;
  m.ide.nMDF = 123;
  m.ide.cMDF = 12345678;
  m.ide.dhEmi = EncodeDateTime(2024, 5, 10, 14, 30, 0, 0);
  m.ide.verProc = "VozuMDFe";
  m.ide.UFIni = "SP";
  m.ide.UFFim = "PR";
  m.ide.tpTransp = TTransportadorMDFe::ttETC;
  auto* carr = m.ide.infMunCarrega.New();
  carr->cMunCarrega = 3509502;
  carr->xMunCarrega = "CAMPINAS";
  m.ide.infPercurso.New()->UFPer = "SP";
  m.emit.CNPJCPF = "11222333000181";
  m.emit.IE = "123";
  m.emit.xNome = "TRANSPORTES";
  m.emit.enderEmit.UF = "SP";
  m.emit.enderEmit.cMun = 3550308;
  m.emit.enderEmit.CEP = 1001000;

  Trodo& r = m.rodo;
  r.infANTT.RNTRC = "12345678";
  auto* ciot = r.infANTT.infCIOT.New();
  ciot->CIOT = "123456789012";
  ciot->CNPJCPF = "11222333000181";
  r.infANTT.valePed.categCombVeic = TcategCombVeic::tcVeicCom2Eixos;
  auto* disp = r.infANTT.valePed.disp.New();
  disp->CNPJForn = "1";
  disp->vValePed = 1234.5;
  disp->tpValePed = TtpValePed::tvpTAG;
  auto* contratante = r.infANTT.infContratante.New();
  contratante->CNPJCPF = "12345678909";
  contratante->xNome = "CONTRATANTE";
  contratante->infContrato.NroContrato = "C1";
  contratante->infContrato.vContratoGlobal = 10;
  auto* pag = r.infANTT.infPag.New();
  pag->xNome = "PAGO";
  pag->CNPJCPF = "12345678909";
  pag->vContrato = 100;
  pag->indPag = TIndPag::ipPrazo;
  pag->tpAntecip = TtpAntecip::taNaoPermiteAntecipar;
  auto* comp = pag->Comp.New();
  comp->tpComp = TComp::tcFrete;
  comp->vComp = 100;
  auto* prazo = pag->infPrazo.New();
  prazo->nParcela = 1;
  prazo->dVenc = EncodeDateTime(2024, 6, 1, 0, 0, 0, 0);
  prazo->vParcela = 100;
  pag->infBanc.PIX = "chave@pix";
  r.veicTracao.placa = "ABC1234";
  r.veicTracao.tara = 9000;
  r.veicTracao.tpRod = TTipoRodado::trTruck;
  r.veicTracao.tpCar = TTipoCarroceria::tcFechada;
  r.veicTracao.UF = "SP";
  r.veicTracao.prop.CNPJCPF = "12345678909";
  r.veicTracao.prop.IE = "ISENTO";
  auto* moto = r.veicTracao.condutor.New();
  moto->xNome = "JOAO";
  moto->CPF = "12345678909";
  auto* reb = r.veicReboque.New();
  reb->placa = "XYZ9876";
  reb->tara = 5000;
  reb->prop.CNPJCPF = "11222333000181";
  reb->prop.tpProp = TtpProp::tpTACIndependente;
  r.lacRodo.New()->nLacre = "L1";

  auto* cidade = m.infDoc.infMunDescarga.New();
  cidade->cMunDescarga = 4106902;
  cidade->xMunDescarga = "CURITIBA";
  auto* cte = cidade->infCTe.New();
  cte->chCTe = "35240111222333000181570010000001231123456789";
  cte->indPrestacaoParcial = TIndicadorEx::tieNao;
  cte->peri.New()->nONU = "1203";
  cte->infNFePrestParcial.New()->chNFe = "NFE1";
  cte->infEntregaParcial.qtdTotal = 10;
  cte->infEntregaParcial.qtdParcial = 2.5;
  auto* unid = cte->infUnidTransp.New();
  unid->idUnidTransp = "U1";
  unid->tpUnidTransp = TUnidTransp::utRodoReboque;
  unid->qtdRat = 1.5;
  unid->lacUnidTransp.New()->nLacre = "LU";
  auto* carga = unid->infUnidCarga.New();
  carga->idUnidCarga = "K1";
  carga->tpUnidCarga = TUnidCarga::ucPallet;
  carga->lacUnidCarga.New()->nLacre = "LC";
  cidade->infNFe.New()->chNFe = "NFE2";
  cidade->infMDFeTransp.New()->chMDFe = "MDFE3";

  auto* seg = m.seg.New();
  seg->respSeg = TRspSegMDFe::rsTomadorServico;
  seg->CNPJCPF = "11222333000181";
  seg->xSeg = "SEGURADORA";
  seg->CNPJ = "99888777000166";
  seg->nApol = "AP1";
  seg->aver.New()->nAver = "AV1";
  m.prodPred.tpCarga = TCarga::tcCargaGeral;
  m.prodPred.xProd = "SOJA";
  m.prodPred.infLocalCarrega.CEP = 13000000;
  m.prodPred.infLocalCarrega.latitude = -22.9;
  m.tot.qCTe = 1;
  m.tot.qNFe = 1;
  m.tot.qMDFe = 1;
  m.tot.vCarga = 1500.25;
  m.tot.cUnid = TUnidMed::uKG;
  m.tot.qCarga = 2000;
  m.lacres.New()->nLacre = "LM";
  m.autXML.New()->CNPJCPF = "11222333000181";
  m.infAdic.infCpl = "OBS";
  m.infRespTec.CNPJ = "11222333000181";
}

TEST(MDFeIniEscrita, SemChaveValidaNadaEEscrito) {
  std::string digitoErrado = ChaveMDFe();
  digitoErrado.back() = static_cast<char>('0' + (digitoErrado.back() - '0' + 1) % 10);
  for (const std::string& id : Lista{"", "MDFe123", digitoErrado}) {
    TMDFe m;
    m.infMDFe.Id = id;
    try {
      TMDFeIniWriter(&m).GravarIni();
      ADD_FAILURE() << id;
    } catch (const EVozuDFeException& e) {
      EXPECT_STREQ(e.what(), "MDFe Inconsistente para gerar INI. Chave Inválida.");
    }
  }
}

TEST(MDFeIniEscrita, SecoesEChavesNaOrdemDoLeiaute) {
  TMDFe m;
  PreencherRodoviario(m);
  const std::string t = Gravar(m);
  const TIniLido ini(t);
  EXPECT_EQ(ini.Secoes(),
            (Lista{"infMDFe", "ide", "CARR001", "PERC001", "emit", "Rodo", "infANTT", "infCIOT001", "valePed",
                   "disp001", "infContratante001", "infPag001", "Comp001001", "infPrazo001001", "infBanc001",
                   "veicTracao", "moto001", "reboque01", "lacRodo001", "DESC001", "infCTe001001", "peri001001001",
                   "infNFePrestParcial001001001", "infEntregaParcial001001", "infUnidTransp001001001",
                   "lacUnidTransp001001001001", "infUnidCarga001001001001", "lacUnidCarga001001001001001",
                   "infNFe001001", "infMDFeTransp001001", "seg001", "aver001001", "prodPred", "infLocalCarrega",
                   "infLocalDescarrega", "tot", "lacres001", "autXML01", "infAdic", "infRespTec", "procMDFe"}));
  EXPECT_EQ(ini.Chaves("ide"), (Lista{"cUF", "tpEmit", "mod", "serie", "nMDF", "cMDF", "modal", "dhEmi", "tpEmis",
                                      "procEmi", "verProc", "UFIni", "UFFim", "dhIniViagem", "tpTransp",
                                      "indCanalVerde", "indCarregaPosterior"}));
  EXPECT_EQ(ini.Chaves("emit"), (Lista{"CNPJ", "IE", "xNome", "xFant", "xLgr", "nro", "xCpl", "xBairro", "cMun",
                                       "xMun", "CEP", "UF", "fone", "email"}));
  EXPECT_EQ(ini.Chaves("veicTracao"), (Lista{"cInt", "placa", "RENAVAM", "tara", "capKG", "capM3", "tpRod", "tpCar",
                                             "UF", "CNPJCPF", "RNTRC", "xNome", "IE", "UFProp", "tpProp"}));
  EXPECT_EQ(ini.Chaves("reboque01"), (Lista{"cInt", "placa", "RENAVAM", "tara", "capKG", "capM3", "tpCar", "UF",
                                            "CNPJCPF", "RNTRC", "xNome", "IE", "UFProp", "tpProp"}));
  EXPECT_EQ(ini.Chaves("infPag001"), (Lista{"xNome", "idEstrangeiro", "CNPJCPF", "vContrato", "indAltoDesemp",
                                            "indPag", "vAdiant", "indAntecipaAdiant", "tpAntecip"}));
  EXPECT_EQ(ini.Chaves("infBanc001"), (Lista{"PIX", "CNPJIPEF", "codBanco", "codAgencia"}));
  EXPECT_EQ(ini.Chaves("tot"), (Lista{"qCTe", "qNFe", "qMDFe", "vCarga", "qCarga", "cUnid"}));
  EXPECT_EQ(ini.Chaves("procMDFe"),
            (Lista{"tpAmb", "verAplic", "chMDFe", "dhRecbto", "nProt", "digVal", "cStat", "xMotivo"}));
  EXPECT_EQ(ini.Chaves("infMDFe"), (Lista{"ID", "versao"}));
}

TEST(MDFeIniEscrita, TextosDosValores) {
  TMDFe m;
  PreencherRodoviario(m);
  const TIniLido ini(Gravar(m));
  struct Caso {
    std::string secao, chave, texto;
  };
  const Caso casos[] = {
      {"infMDFe", "versao", "3"},
      {"infMDFe", "ID", ChaveMDFe()},
      {"ide", "dhEmi", "10/05/2024"},  // the time is dropped
      {"ide", "dhIniViagem", "30/12/1899"},
      {"ide", "tpEmit", "1"},
      {"ide", "modal", "1"},
      {"ide", "tpEmis", "1"},
      {"ide", "procEmi", "0"},
      {"ide", "tpTransp", "1"},
      {"ide", "indCanalVerde", "0"},
      {"emit", "CNPJ", "11222333000181"},
      {"emit", "CEP", "1001000"},
      {"valePed", "categCombVeic", "02"},
      {"disp001", "vValePed", "1234,5"},
      {"disp001", "tpValePed", "01"},
      {"infPag001", "indAltoDesemp", ""},
      {"infPag001", "indPag", "1"},
      {"infPag001", "tpAntecip", "0"},
      {"infPag001", "vAdiant", "0"},
      {"Comp001001", "tpComp", "04"},
      {"infPrazo001001", "dVenc", "01/06/2024"},
      {"veicTracao", "tpRod", "01"},
      {"veicTracao", "tpCar", "02"},
      {"reboque01", "tpProp", "1"},
      {"infCTe001001", "indPrestacaoParcial", "0"},
      {"infEntregaParcial001001", "qtdParcial", "2,5"},
      {"infUnidTransp001001001", "tpUnidTransp", "2"},
      {"infUnidCarga001001001001", "tpUnidCarga", "3"},
      {"seg001", "respSeg", "2"},
      {"prodPred", "tpCarga", "05"},
      {"infLocalCarrega", "latitude", "-22,9"},
      {"tot", "vCarga", "1500,25"},
      {"tot", "cUnid", "01"},
      // No protocol: the section is written all the same.
      {"procMDFe", "tpAmb", "1"},
      {"procMDFe", "cStat", "0"},
      {"procMDFe", "dhRecbto", "30/12/1899"},
      {"procMDFe", "nProt", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(ini.Valor(c.secao, c.chave), c.texto) << c.secao << "." << c.chave;
}

TEST(MDFeIniEscrita, TextoSemLinhaVaziaComCRLFEmTodaLinha) {
  TMDFe m;
  PreencherRodoviario(m);
  const std::string t = Gravar(m);
  EXPECT_EQ(t.find("\r\n\r\n"), std::string::npos);
  ASSERT_GE(t.size(), 2u);
  EXPECT_EQ(t.substr(t.size() - 2), "\r\n");
  EXPECT_EQ(t.rfind("[infMDFe]\r\nID=" + ChaveMDFe() + "\r\nversao=3\r\n[ide]\r\ncUF=35\r\n", 0), 0u);
  size_t lf = 0;
  for (size_t p = 0; p < t.size(); ++p)
    if (t[p] == '\n') {
      ++lf;
      EXPECT_EQ(t[p - 1], '\r') << p;
    }
  EXPECT_GT(lf, 100u);
}

TEST(MDFeIniEscrita, HoraDoRecebimentoSoForaDaMeiaNoite) {
  TMDFe m;
  m.procMDFe.dhRecbto = EncodeDateTime(2024, 5, 10, 14, 30, 5, 0);
  m.procMDFe.tpAmb = TVozuTipoAmbiente::taHomologacao;
  EXPECT_EQ(TIniLido(Gravar(m)).Valor("procMDFe", "dhRecbto"), "10/05/2024 14:30:05");
  EXPECT_EQ(TIniLido(Gravar(m)).Valor("procMDFe", "tpAmb"), "2");
  m.procMDFe.dhRecbto = EncodeDateTime(2024, 5, 10, 0, 0, 0, 0);
  EXPECT_EQ(TIniLido(Gravar(m)).Valor("procMDFe", "dhRecbto"), "10/05/2024");
}

TEST(MDFeIniEscrita, SemPlacaNemVeiculoNemCondutores) {
  TMDFe m;
  PreencherRodoviario(m);
  m.rodo.veicTracao.placa.clear();
  m.rodo.veicTracao.condutor.New()->xNome = "ANA";
  const TIniLido ini(Gravar(m));
  EXPECT_FALSE(ini.Tem("veicTracao"));
  EXPECT_FALSE(ini.Tem("moto001"));
  EXPECT_FALSE(ini.Tem("moto002"));
  EXPECT_TRUE(ini.Tem("reboque01"));
}

TEST(MDFeIniEscrita, ContratoEPrazosSoQuandoHa) {
  TMDFe m;
  PreencherRodoviario(m);
  m.rodo.infANTT.infContratante[0]->infContrato.NroContrato.clear();
  m.rodo.infANTT.infPag[0]->indPag = TIndPag::ipVista;
  m.rodo.infANTT.infPag[0]->infPrazo.New()->vParcela = 1;
  const TIniLido ini(Gravar(m));
  EXPECT_EQ(ini.Chaves("infContratante001"), (Lista{"CNPJCPF", "idEstrangeiro", "xNome"}));
  EXPECT_FALSE(ini.Tem("infPrazo001001"));
  EXPECT_FALSE(ini.Tem("infPrazo001002"));
}

TEST(MDFeIniEscrita, OModalEscolheOGrupoEscrito) {
  struct Caso {
    TModalMDFe modal;
    Lista presentes, ausentes;
  };
  const Caso casos[] = {
      {TModalMDFe::moAereo, {"aereo"}, {"Rodo", "infANTT", "veicTracao", "aquav", "ferrov"}},
      {TModalMDFe::moAquaviario, {"aquav", "infTermCarreg1", "infEmbComb01"}, {"Rodo", "aereo", "ferrov"}},
      {TModalMDFe::moFerroviario, {"ferrov", "vag001"}, {"Rodo", "veicTracao", "aereo", "aquav"}},
  };
  for (const Caso& c : casos) {
    TMDFe m;
    PreencherRodoviario(m);
    m.ide.modal = c.modal;
    m.aereo.nac = "PR";
    m.aereo.dVoo = EncodeDateTime(2024, 5, 10, 8, 0, 0, 0);
    m.aquav.irin = "IRIN";
    m.aquav.infTermCarreg.New()->cTermCarreg = "T";
    m.aquav.infEmbComb.New()->cEmbComb = "E";
    m.ferrov.xPref = "PX";
    m.ferrov.vag.New()->serie = "S";
    const TIniLido ini(Gravar(m));
    for (const std::string& s : c.presentes) EXPECT_TRUE(ini.Tem(s)) << s;
    for (const std::string& s : c.ausentes) EXPECT_FALSE(ini.Tem(s)) << s;
    if (c.modal == TModalMDFe::moAereo) {
      EXPECT_EQ(ini.Valor("aereo", "dVoo"), "10/05/2024");
    }
  }
}

TEST(MDFeIniEscrita, QuebraDeLinhaNumValorViraOMarcador) {
  TMDFe m;
  m.infAdic.infCpl = "LINHA 1\r\nLINHA 2\nLINHA 3\rFIM";
  TMDFeIniWriter w(&m);
  m.infMDFe.Id = ChaveMDFe();
  EXPECT_EQ(TIniLido(w.GravarIni()).Valor("infAdic", "infCpl"), "LINHA 1|LINHA 2|LINHA 3|FIM");
  w.QuebradeLinha = ";";
  const std::string t = w.GravarIni();
  EXPECT_NE(t.find("\r\ninfCpl=LINHA 1;LINHA 2;LINHA 3;FIM\r\n"), std::string::npos);
}

TEST(MDFeIniEscrita, ListaMaiorQueSuaNumeracaoERecusada) {
  struct Caso {
    std::string secao;
    void (*encher)(TMDFe&);
  };
  const Caso casos[] = {
      {"infTermCarreg", [](TMDFe& m) {
         m.ide.modal = TModalMDFe::moAquaviario;
         for (int i = 0; i < 10; ++i) m.aquav.infTermCarreg.New()->cTermCarreg = "T";
       }},
      {"reboque", [](TMDFe& m) {
         for (int i = 0; i < 100; ++i) m.rodo.veicReboque.New()->placa = "P";
       }},
      {"lacres", [](TMDFe& m) {
         for (int i = 0; i < 1000; ++i) m.lacres.New()->nLacre = "L";
       }},
      {"autXML", [](TMDFe& m) {
         for (int i = 0; i < 100; ++i) m.autXML.New()->CNPJCPF = "1";
       }},
  };
  for (const Caso& c : casos) {
    TMDFe m;
    c.encher(m);
    try {
      Gravar(m);
      ADD_FAILURE() << c.secao;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.secao), std::string::npos) << e.what();
    }
  }
  // At the limit the list is written whole and read back whole.
  TMDFe m;
  m.ide.modal = TModalMDFe::moAquaviario;
  m.aquav.irin = "I";
  for (int i = 0; i < 9; ++i) m.aquav.infTermCarreg.New()->cTermCarreg = std::to_string(i + 1);
  m.emit.enderEmit.UF = "SP";
  TMDFe lido;
  Ler(lido, Gravar(m));
  ASSERT_EQ(lido.aquav.infTermCarreg.Count(), 9);
  EXPECT_EQ(lido.aquav.infTermCarreg[8]->cTermCarreg, "9");
}

TEST(MDFeIniEscrita, SecoesAbaixoDosDocumentosNuncaSeMisturam) {
  auto erro = [](TMDFe& m) {
    try {
      Gravar(m);
    } catch (const vero::rtl::Exception& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  {
    // A CT-e and an NF-e of one number would share peri001001001 with
    // different items.
    TMDFe m;
    auto* c = m.infDoc.infMunDescarga.New();
    c->xMunDescarga = "X";
    c->infCTe.New()->peri.New()->nONU = "1";
    c->infNFe.New()->infUnidTransp.New()->idUnidTransp = "U";
    EXPECT_NE(erro(m).find("peri001001"), std::string::npos);
  }
  {
    // The same items below both: written once, read back by both.
    TMDFe m;
    m.emit.enderEmit.UF = "SP";
    auto* c = m.infDoc.infMunDescarga.New();
    c->xMunDescarga = "X";
    c->infCTe.New()->peri.New()->nONU = "1";
    c->infMDFeTransp.New()->peri.New()->nONU = "1";
    EXPECT_EQ(erro(m), "");
    TMDFe lido;
    Ler(lido, Gravar(m));
    EXPECT_EQ(lido.infDoc.infMunDescarga[0]->infMDFeTransp[0]->peri.Count(), 1);
  }
  {
    // Only one of them with sections below: written.
    TMDFe m;
    auto* c = m.infDoc.infMunDescarga.New();
    c->xMunDescarga = "X";
    c->infCTe.New()->chCTe = "C";
    c->infNFe.New()->peri.New()->nONU = "1";
    EXPECT_EQ(erro(m), "");
  }
  {
    // CT-e 1000 with its own goods would write CT-e 100's sections.
    TMDFe m;
    auto* c = m.infDoc.infMunDescarga.New();
    c->xMunDescarga = "X";
    for (int i = 0; i < 1000; ++i) c->infCTe.New()->chCTe = "C";
    c->infCTe[999]->peri.New()->nONU = "1";
    EXPECT_NE(erro(m).find("infCTe00101000"), std::string::npos);
  }
}

TEST(MDFeIniEscrita, MilDocumentosDeUmaCidadeIdaEVolta) {
  TMDFe m;
  m.emit.enderEmit.UF = "SP";
  auto* c = m.infDoc.infMunDescarga.New();
  c->xMunDescarga = "X";
  for (int i = 1; i <= 1001; ++i) c->infCTe.New()->chCTe = "C" + std::to_string(i);
  c->infCTe[99]->infEntregaParcial.qtdTotal = 7;
  const std::string t = Gravar(m);
  const TIniLido ini(t);
  EXPECT_TRUE(ini.Tem("infCTe001999"));
  EXPECT_TRUE(ini.Tem("infCTe00101000"));
  EXPECT_FALSE(ini.Tem("infCTe001100" "0"));  // never the cut number
  EXPECT_EQ(ini.Valor("infEntregaParcial001100", "qtdTotal"), "7");
  TMDFe lido;
  Ler(lido, t);
  const TinfCTeCollection& ctes = lido.infDoc.infMunDescarga[0]->infCTe;
  ASSERT_EQ(ctes.Count(), 1001);
  EXPECT_EQ(ctes[1000]->chCTe, "C1001");
  EXPECT_DOUBLE_EQ(ctes[99]->infEntregaParcial.qtdTotal, 7);
  EXPECT_DOUBLE_EQ(ctes[999]->infEntregaParcial.qtdTotal, 0);
}

TEST(MDFeIniEscrita, IdaEVoltaPeloLeitorPerdeSoOQueOLeiauteNaoLeva) {
  TMDFe m;
  PreencherRodoviario(m);
  m.rodo.infANTT.infPag[0]->infBanc.codBanco = "001";  // only the first bank form comes back
  m.tot.qCT = 3;                                       // never written
  m.procMDFe.nProt = "135240000000001";                // never read
  const std::string t = Gravar(m);

  TMDFe lido;
  Ler(lido, t, TVersaoMDFe::ve100, 5);
  lido.infMDFe.Id = m.infMDFe.Id;
  std::string esperado = t;
  esperado.replace(esperado.find("codBanco=001"), 12, "codBanco=");
  EXPECT_EQ(Gravar(lido), esperado.substr(0, esperado.find("[procMDFe]")) +
                              "[procMDFe]\r\ntpAmb=1\r\nverAplic=\r\nchMDFe=\r\ndhRecbto=30/12/1899\r\n"
                              "nProt=\r\ndigVal=\r\ncStat=0\r\nxMotivo=\r\n");

  // What the text cannot carry.
  EXPECT_DOUBLE_EQ(lido.ide.dhEmi, EncodeDateTime(2024, 5, 10, 0, 0, 0, 0));
  EXPECT_EQ(lido.rodo.infANTT.infPag[0]->infBanc.PIX, "chave@pix");
  EXPECT_EQ(lido.rodo.infANTT.infPag[0]->infBanc.codBanco, "");
  EXPECT_EQ(lido.tot.qCT, 0);
  EXPECT_EQ(lido.procMDFe.nProt, "");
  // And what it does, one field of each deep list.
  const TinfCTeCollectionItem& cte = *lido.infDoc.infMunDescarga[0]->infCTe[0];
  EXPECT_EQ(cte.infUnidTransp[0]->infUnidCarga[0]->lacUnidCarga[0]->nLacre, "LC");
  EXPECT_DOUBLE_EQ(cte.infEntregaParcial.qtdParcial, 2.5);
  EXPECT_EQ(lido.rodo.veicTracao.condutor[0]->xNome, "JOAO");
  EXPECT_EQ(lido.rodo.veicReboque[0]->prop.tpProp, TtpProp::tpTACIndependente);
  EXPECT_EQ(lido.rodo.infANTT.infPag[0]->infPrazo[0]->dVenc, EncodeDateTime(2024, 6, 1, 0, 0, 0, 0));
  EXPECT_DOUBLE_EQ(lido.tot.vCarga, 1500.25);
  EXPECT_EQ(lido.seg[0]->aver[0]->nAver, "AV1");
}

}  // namespace
}  // namespace vero::documents::mdfe::testes
