/*
 * Lets tests run the BP-e web service calls without the full component. TComponenteBPe answers
 * what the calls ask about configuration and service addresses and records the statuses they
 * report, while TBilhetesTeste hands them tickets kept in memory as XML. A test configures the
 * component, builds a key with ComDigito and a ticket with Bilhete, signs the XML, puts it in a
 * TBilheteTeste and then runs a call. The calls write their results back into the ticket's model
 * and XML, which the test then reads.
 */
#pragma once
// Stand-ins of the BP-e component and its ticket list for the calls, and a
// small ticket of SP to send through them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/webservices/VozuBPeWebServices.h"
#include "documents/core/dfe/VozuDFe.h"
#include "testsupport/ServidorSefaz.h"

namespace vero::documents::bpe {

// The component's part the calls use: its service look-up by emission
// form and the status it shows.
class TComponenteBPe : public TVozuDFe, public IComponenteBPeWS {
 public:
  TVozuDFe& DFe() override { return *this; }
  // The downcast holds because CreateConfiguracoes below builds a TConfiguracoesBPe; changing the
  // type made there would break it.
  TConfiguracoesBPe& ConfiguracoesBPe() override { return static_cast<TConfiguracoesBPe&>(Configuracoes()); }
  std::string ObterNomeModeloDFe() override { return DedoVAdConversao::ModeloBPeToNome(ConfiguracoesBPe().Geral().ModeloDF()); }
  std::string ObterNameSpaceURI() override { return cBPeNameSpace; }
  void ObterServicoLayout(TLayOutBPe ALayout, double& AVersao, std::string& AURL) override {
    auto& conf = ConfiguracoesBPe();
    const auto forma = conf.Geral().FormaEmissao();
    // The two contingency forms replace the configured state with their own section; any other
    // form uses the state. For SP in homologation the section is BPe_SP_H, and with teSVCAN it
    // becomes BPe_SVC-AN_H.
    const std::string uf = forma == VozuDFeConversao::TVozuTipoEmissao::teSVCAN   ? "SVC-AN"
                           : forma == VozuDFeConversao::TVozuTipoEmissao::teSVCRS ? "SVC-RS"
                                                                                   : conf.WebServices().UF();
    AVersao = DedoVAdConversao::VersaoBPeToDbl(conf.Geral().VersaoDF());
    // Emptied first so that a look-up that finds nothing cannot leave the address of an earlier
    // call in place.
    AURL.clear();
    ObterParamsServico(ObterNomeModeloDFe(), uf, conf.WebServices().Ambiente() == TVozuTipoAmbiente::taHomologacao,
                       DedoVAdConversao::LayOutBPeToServico(ALayout), AVersao, AURL);
  }
  // The same version is answered for every layout.
  std::string ObterVersaoLayout(TLayOutBPe) override { return "1.00"; }
  // Statuses are appended in the order reported and stay until the test clears them.
  void SetStatus(uint8_t AStatus) override { Estados.push_back(AStatus); }

  std::vector<uint8_t> Estados;

 protected:
  std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override {
    return std::make_unique<TConfiguracoesBPe>(this);
  }
};

// The stand-in's client certificate, SP in homologation, nothing saved.
inline void ConfigurarParaStandIn(TConfiguracoesBPe& AConf) {
  // Service addresses and the CA file are not set here; the test has to add them before it makes a
  // call.
  AConf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
  AConf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
  AConf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
  AConf.WebServices().SetUF("SP");
  AConf.WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
  // Saving is governed by three separate switches, and all three are turned off so that a call
  // leaves no files unless a test asks for them.
  AConf.WebServices().SetSalvar(false);
  AConf.Geral().SetSalvar(false);
  AConf.Arquivos().SetSalvar(false);
}

// A ticket held as its signed XML, standing in for the component's list.
class TBilheteTeste : public IBilheteBPeWS {
 public:
  TBPe& BPe() override { return modelo; }
  // Returns the stored text as it is; nothing is signed on demand, so the test must store XML that
  // is already signed.
  std::string XMLComAssinatura() override { return xml; }
  std::string XMLBilhete() override { return xml; }
  void SetXMLBilhete(const std::string& AXML) override { xml = AXML; }
  // Drops the "BPe" prefix. An Id shorter than three characters makes substr throw, so the model's
  // Id must be filled before a call asks for the key.
  std::string ChaveAcesso() override { return modelo.infBPe.Id.substr(3); }
  std::string NomeArquivo() override { return ""; }
  std::string NomeArquivoCompleto() override { return completo; }
  // Status 100 alone counts as authorised; a cancelled ticket with 101 does not.
  bool Autorizado() override { return modelo.procBPe.cStat == 100; }
  // Writes no file: it counts the requests to save and reports success, so a test can check how
  // often saving was asked for.
  bool SalvarXML() override {
    ++salvos;
    return true;
  }

  TBPe modelo;
  std::string xml;
  std::string completo;
  int salvos = 0;
};

class TBilhetesTeste : public IBilhetesBPeWS {
 public:
  int Count() override { return static_cast<int>(itens.size()); }
  // at() throws for an index past the end, and also for a negative one, which the cast turns into
  // a huge value.
  IBilheteBPeWS& Bilhete(int AIndice) override { return *itens.at(static_cast<size_t>(AIndice)); }
  // Tickets are held by pointer, so a reference to one stays valid while the list grows and ends
  // when the list is cleared.
  std::vector<std::unique_ptr<TBilheteTeste>> itens;
};

// The 43 digits and their modulus-11 check digit.
inline std::string ComDigito(const std::string& A43) {
  // Weights run 2 to 9 from the right and then start again at 2. With "123" the sum is 3*2 + 2*3 +
  // 1*4 = 16, the remainder by 11 is 5 and the digit is 6.
  int soma = 0, peso = 2;
  for (auto it = A43.rbegin(); it != A43.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  // Remainders 0 and 1 would give 11 and 10, which are not single digits, so both become 0.
  return A43 + std::to_string(resto < 2 ? 0 : 11 - resto);
}

// A small ticket of SP, unsigned; homologation and series 1 unless told.
inline std::string Bilhete(const std::string& AChave, const std::string& AAmbiente = "2",
                           const std::string& ASerie = "1") {
  // The key goes into the Id, the check digit and the QR address; other fields are fixed apart
  // from environment and series. AChave must have its 44 digits, since cDV is cut from position
  // 43. The QR address sits in CDATA because its bare & would make the XML invalid.
  return "<BPe xmlns=\"http://www.portalfiscal.inf.br/bpe\"><infBPe versao=\"1.00\" Id=\"BPe" + AChave +
         "\"><ide><cUF>35</cUF><tpAmb>" + AAmbiente + "</tpAmb><mod>63</mod><serie>" + ASerie +
         "</serie><nBP>1</nBP><cBP>12345678</cBP>"
         "<cDV>" + AChave.substr(43) + "</cDV><modal>1</modal><dhEmi>2026-07-06T08:00:00-03:00</dhEmi><tpEmis>1</tpEmis>"
         "<verProc>1.0</verProc><tpBPe>0</tpBPe><indPres>1</indPres><UFIni>SP</UFIni><cMunIni>3550308</cMunIni>"
         "<UFFim>RJ</UFFim><cMunFim>3304557</cMunFim></ide><emit><CNPJ>12345678000195</CNPJ><IE>123456789012</IE>"
         "<xNome>EMPRESA BP-E</xNome><CRT>3</CRT><enderEmit><xLgr>RUA TESTE</xLgr><nro>100</nro>"
         "<xBairro>CENTRO</xBairro><cMun>3550308</cMun><xMun>SAO PAULO</xMun><UF>SP</UF></enderEmit></emit>"
         "<infPassagem><cLocOrig>3550308</cLocOrig><xLocOrig>SAO PAULO</xLocOrig><cLocDest>3304557</cLocDest>"
         "<xLocDest>RIO DE JANEIRO</xLocDest><dhEmb>2026-07-06T10:00:00-03:00</dhEmb>"
         "<dhValidade>2026-07-07T10:00:00-03:00</dhValidade><infPassageiro><xNome>PASSAGEIRO TESTE</xNome>"
         "<CPF>12345678901</CPF><tpDoc>1</tpDoc><nDoc>12345678</nDoc></infPassageiro></infPassagem><infViagem>"
         "<cPercurso>001</cPercurso><xPercurso>SAO PAULO - RIO DE JANEIRO</xPercurso><tpViagem>00</tpViagem>"
         "<tpServ>1</tpServ><tpAcomodacao>1</tpAcomodacao><tpTrecho>1</tpTrecho>"
         "<dhViagem>2026-07-06T10:00:00-03:00</dhViagem></infViagem><infValorBPe><vBP>100.00</vBP>"
         "<vDesconto>0.00</vDesconto><vPgto>100.00</vPgto><vTroco>0.00</vTroco><Comp><tpComp>01</tpComp>"
         "<vComp>100.00</vComp></Comp></infValorBPe><imp><ICMS><ICMS00><CST>00</CST><vBC>100.00</vBC>"
         "<pICMS>18.00</pICMS><vICMS>18.00</vICMS></ICMS00></ICMS></imp><pag><tPag>01</tPag><vPag>100.00</vPag>"
         "</pag></infBPe><infBPeSupl><qrCodBPe><![CDATA[https://homologacao.example/bpe/qrcode?chBPe=" + AChave +
         "&tpAmb=2]]></qrCodBPe></infBPeSupl></BPe>";
}

}  // namespace vero::documents::bpe
