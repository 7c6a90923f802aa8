#include "documents/nfe/InutNFe.h"

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfe {

namespace {

// The shared readers of an answer's children, under this file's short names.
constexpr auto& Filho = FilhoLocal;
constexpr auto& Texto = LerTextoFilho;
constexpr auto& Inteiro = LerInteiroFilho;

std::string Zeros(int64_t AValor, int ATamanho) { return vero::foundation::IntToStrZero(AValor, ATamanho); }

}  // namespace

std::string TinutNFe::GerarXML() {
  const std::string documento = vero::foundation::OnlyCPFCNPJAlphaNum(CNPJ);
  const bool cpfMT = cUF == 51 && documento.size() == 11;
  const std::string anoId = Zeros(ano, 4);
  ID = "ID" + Zeros(cUF, 2) + anoId.substr(anoId.size() - 2) + (cpfMT ? "000" + documento : documento) +
       Zeros(mod, 2) + Zeros(serie, 3) + Zeros(nNFIni, 9) + Zeros(nNFFin, 9);
  if (ano > 2000) ano -= 2000;

  const std::string emitente = cpfMT ? "<CPF>" + documento + "</CPF>" : "<CNPJ>" + documento + "</CNPJ>";
  return "<inutNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"" + Versao + "\"><infInut Id=\"" + ID +
         "\"><tpAmb>" + VozuDFeConversao::TipoAmbienteToStr(tpAmb) + "</tpAmb><xServ>INUTILIZAR</xServ><cUF>" +
         std::to_string(cUF) + "</cUF><ano>" + std::to_string(ano) + "</ano>" + emitente + "<mod>" +
         std::to_string(mod) + "</mod><serie>" + std::to_string(serie) + "</serie><nNFIni>" +
         std::to_string(nNFIni) + "</nNFIni><nNFFin>" + std::to_string(nNFFin) + "</nNFFin><xJust>" + xJust +
         "</xJust></infInut></inutNFe>";
}

bool TinutNFe::LerXML(const std::string& AXML) {
  XML = AXML;
  TVozuXmlDocument documento;
  documento.LoadFromXml(AXML);
  if (const TVozuXmlNode* raiz = documento.Root()) {
    const TVozuXmlNode* pedido = raiz;
    if (vero::rtl::LowerCase(raiz->LocalName()) == "procinutnfe") {
      Versao = LerConteudoAtributo(raiz->Attributes().Find("versao"));
      pedido = Filho(raiz, "inutNFe");
    }
    if (pedido != nullptr) {
      if (const TVozuXmlNode* inf = Filho(pedido, "infInut")) {
        ID = LerConteudoAtributo(inf->Attributes().Find("Id"));
        tpAmb = Texto(inf, "tpAmb") == "1" ? VozuDFeConversao::TVozuTipoAmbiente::taProducao
                                           : VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
        cUF = Inteiro(inf, "cUF");
        ano = Inteiro(inf, "ano");
        CNPJ = LerCNPJCPFNode(inf);
        mod = Inteiro(inf, "mod");
        serie = Inteiro(inf, "serie");
        nNFIni = Inteiro(inf, "nNFIni");
        nNFFin = Inteiro(inf, "nNFFin");
        xJust = Texto(inf, "xJust");
      }
      LerSignature(Filho(pedido, "Signature"), Signature);
    }
  }

  TRetInutNFe retorno;
  retorno.XmlRetorno = AXML;
  if (retorno.LerXml()) {
    if (ID.empty()) {
      ID = retorno.Id;
      tpAmb = retorno.tpAmb;
    }
    const std::string versaoLida = RetInutNFe.versao;
    RetInutNFe = retorno;
    RetInutNFe.versao = versaoLida;
    RetInutNFe.XmlRetorno.clear();
    if (RetInutNFe.xJust.empty()) RetInutNFe.xJust = xJust;
  }
  return true;
}

bool TinutNFe::LerXMLDeArquivo(const std::string& ANomeArquivo) {
  return LerXML(vero::foundation::CarregarArquivo(ANomeArquivo));
}

std::string TinutNFe::NomeArquivoPedido() const {
  return IdParaNomeArquivo(ExtrairChaveAcesso(ID), 0) + "-ped-inu.xml";
}

}  // namespace vero::documents::nfe
