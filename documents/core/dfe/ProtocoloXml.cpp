#include "documents/core/dfe/ProtocoloXml.h"

#include <string_view>

#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents {

std::unique_ptr<TVozuXmlNode> GerarProtocoloXml(TVozuXmlWriter& AWriter, const TProcDFe& AProt,
                                                const std::string& ATagDFe, const std::string& AVersao,
                                                int32_t AcUF) {
  std::unique_ptr<TVozuXmlNode> prot = AWriter.CreateElement("prot" + ATagDFe);
  prot->SetAttribute("versao", AVersao);
  TVozuXmlNode* inf = prot->AppendChild(AWriter.CreateElement("infProt"));
  auto texto = [&](std::string_view tag, const std::string& valor) {
    inf->AppendChild(AWriter.CreateElement(tag))->SetContent(valor);
  };
  texto("tpAmb", VozuDFeConversao::TipoAmbienteToStr(AProt.tpAmb));
  texto("verAplic", AProt.verAplic);
  texto("ch" + ATagDFe, AProt.chDFe);
  texto("dhRecbto", vero::rtl::FormatDateTime("yyyy-mm-dd\"T\"hh:nn:ss", AProt.dhRecbto) +
                        vero::foundation::GetUTC(vero::foundation::CodigoUFparaUF(AcUF), AProt.dhRecbto));
  texto("nProt", AProt.nProt);
  texto("digVal", AProt.digVal);
  texto("cStat", std::to_string(AProt.cStat));
  texto("xMotivo", AProt.xMotivo);
  return prot;
}

}  // namespace vero::documents
