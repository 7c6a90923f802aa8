#include "services/cep/WSCorreiosSIGEP.h"

#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "services/cep/ProvedoresCEP.h"

namespace vero::services {

namespace {

using vero::foundation::SeparaDados;
using vero::rtl::Trim;

std::string EscaparXML(std::string_view s) {
  std::string r;
  for (char c : s) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      default: r += c;
    }
  }
  return r;
}

}  // namespace

TVozuWSCorreiosSIGEP::TVozuWSCorreiosSIGEP(TZaduZEV& owner)
    : TZaduZEVWSClass(owner), fIBGE(std::make_unique<TVozuIBGE>()) {
  fUrl = HostCEP(TZaduZEVWebService::wsCorreiosSIGEP) + "/SigepMasterJPA/AtendeClienteService/AtendeCliente?wsdl";
}

TVozuWSCorreiosSIGEP::~TVozuWSCorreiosSIGEP() = default;

void TVozuWSCorreiosSIGEP::BuscarPorCEP(const std::string& cep) {
  const std::string envelope =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"
      "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:cli=\"http://cliente.bean.master.sigep.bsb.correios.com.br/\">  "
      "<soapenv:Header/> <soapenv:Body> <cli:consultaCEP> <cep>" +
      EscaparXML(cep) + "</cep> <usuario>" + EscaparXML(Trim(Owner().Usuario)) + "</usuario> <senha>" +
      EscaparXML(Trim(Owner().Senha)) + "</senha> </cli:consultaCEP> </soapenv:Body> </soapenv:Envelope>";
  try {
    Owner().HTTPSend().Clear();
    Owner().HTTPSend().SetDocument(envelope);
    Owner().HTTPPost(fUrl);
    Ler();
  } catch (const std::exception& e) {
    const std::string msg = e.what();
    if (msg.find("CEP NAO ENCONTRADO") != std::string::npos) throw EZaduZEVException("CEP Não foi encontrado.");
    throw EZaduZEVException("Ocorreu o seguinte erro ao consumir o WebService dos correios:\n  - " + msg);
  }
}

void TVozuWSCorreiosSIGEP::Ler() {
  fIBGE->SetProxyHost(Owner().ProxyHost());
  fIBGE->SetProxyPort(Owner().ProxyPort());
  fIBGE->SetProxyUser(Owner().ProxyUser());
  fIBGE->SetProxyPass(Owner().ProxyPass());
  try {
    const std::string r = vero::rtl::StringReplace(Resposta(), "\r\n", "", vero::rtl::ReplaceFlag::ReplaceAll);
    vero::rtl::TStringList linhas;
    linhas.SetText(r);
    std::string pesquisada;
    for (int i = 0; i < linhas.Count(); ++i) {
      if (SeparaDados(linhas[i], "cep").empty()) continue;
      TZaduZEVEndereco& e = Owner().Enderecos.New();
      e.CEP = SeparaDados(r, "cep");
      e.Logradouro = SeparaDados(r, "end");
      e.Complemento = Trim(SeparaDados(r, "complemento"));
      const std::string c2 = Trim(SeparaDados(r, "complemento2"));
      if (!c2.empty()) e.Complemento += (e.Complemento.empty() ? "" : " ") + c2;
      e.Bairro = SeparaDados(r, "bairro");
      e.Municipio = SeparaDados(r, "cidade");
      e.UF = SeparaDados(r, "uf");
      if (!e.Municipio.empty() && Owner().PesquisarIBGE && e.Municipio != pesquisada) {
        pesquisada = e.Municipio;
        if (fIBGE->BuscarPorNome(e.Municipio, e.UF, true) > 0)
          e.IBGE_Municipio = std::to_string(fIBGE->Cidades[0].CodMunicipio);
      }
    }
  } catch (...) {
    BuscaEfetuada();
    throw;
  }
  BuscaEfetuada();
}

std::unique_ptr<TZaduZEVWSClass> CriarWSCorreiosSIGEP(TZaduZEV& owner) {
  return std::make_unique<TVozuWSCorreiosSIGEP>(owner);
}

}  // namespace vero::services
