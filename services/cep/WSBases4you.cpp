// SOAP 1.1 provider; its answer is read by element name like the XML
// readers of the text providers.

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

using vero::foundation::SeparaDados;

class TVozuWSBases4you : public TZaduZEVWSClass {
 public:
  explicit TVozuWSBases4you(TZaduZEV& owner) : TZaduZEVWSClass(owner) {
    fUrl = HostCEP(TZaduZEVWebService::wsBases4you) + "/wscep.php";
  }
  std::string ClassName() const override { return "TVozuWSBases4you"; }

  void BuscarPorCEP(const std::string& cep) override {
    const std::string envelope =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"
        "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:tns=\"urn:cepwsdl\" xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" "
        "xmlns:wsdl=\"http://schemas.xmlsoap.org/wsdl/\" "
        "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" >"
        "<SOAP-ENV:Body><mns:ConsultaCEP xmlns:mns=\"urn:cepwsdl\" "
        "SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">"
        "<userkey xsi:type=\"xsd:string\">" +
        vero::foundation::EscaparTextoXml(vero::rtl::Trim(Owner().ChaveAcesso)) +
        "</userkey><cep xsi:type=\"xsd:string\">" + vero::foundation::EscaparTextoXml(cep) +
        "</cep></mns:ConsultaCEP></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    try {
      Owner().HTTPSend().Clear();
      Owner().HTTPSend().Headers().Add("SoapAction: \"urn:cepwsdl#ConsultaCEP\"");
      Owner().HTTPSend().SetDocument(envelope);
      Owner().HTTPPost(fUrl);
    } catch (const std::exception& e) {
      throw EZaduZEVException(e.what());
    }
    const std::string r = Resposta();
    if (!SeparaDados(r, "cep").empty()) {
      TZaduZEVEndereco& e = Owner().Enderecos.New();
      e.CEP = SeparaDados(r, "cep");
      e.Tipo_Logradouro = SeparaDados(r, "tipo_logradouro");
      e.Logradouro = SeparaDados(r, "logradouro");
      e.Complemento = SeparaDados(r, "complemento");
      e.Bairro = SeparaDados(r, "bairro");
      e.Municipio = SeparaDados(r, "cidade");
      e.UF = SeparaDados(r, "uf");
      e.IBGE_Municipio = SeparaDados(r, "ibge");
    }
    BuscaEfetuada();
  }
};

}  // namespace

std::unique_ptr<TZaduZEVWSClass> CriarWSBases4you(TZaduZEV& owner) { return std::make_unique<TVozuWSBases4you>(owner); }

}  // namespace vero::services
