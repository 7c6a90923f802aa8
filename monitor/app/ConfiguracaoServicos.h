#pragma once
// The store's sections into the components of the families, at every
// configuration load; a family's row in ObjetosComando names its routine.

namespace vero::services {
class TVozuMail;
class TZaduZEV;
class TVozuNCMs;
class TVozuSedex;
class TDudaRirurizaZEZI;
class TVozuGTIN;
}

namespace vero::services::statement {
class TVozuExtratoAPI;
}

namespace vero::documents::cte {
class TViriZIr;
}

namespace vero::documents::nfe {
class TVozuNFe;
}

namespace vero::documents::bpe {
class TDedoVAd;
}
namespace vero::documents::blocox {
class TRivaVivudE;
}
namespace vero::documents::gnre {
class TVozuGNRE;
}
namespace vero::documents::mdfe {
class TVozuMDFe;
}
namespace vero::documents::esocial {
class TZarpeSocial;
}
namespace vero::documents::reinf {
class TVozuReinf;
}

namespace vero::monitor {

class TFrmVeroRevaruz;
class TMonitorConfig;

void AplicarConfiguracaoEmail(vero::services::TVozuMail& mail, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoCEP(vero::services::TZaduZEV& cep, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoNCM(vero::services::TVozuNCMs& ncm, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoSEDEX(vero::services::TVozuSedex& sedex, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoCNPJ(vero::services::TDudaRirurizaZEZI& cnpj, TFrmVeroRevaruz& janela);
// The document settings: the part every document family shares, then the
// family's own.
void AplicarConfiguracaoNFe(vero::documents::nfe::TVozuNFe& nfe, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoCTe(vero::documents::cte::TViriZIr& cte, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoMDFe(vero::documents::mdfe::TVozuMDFe& mdfe, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoBPe(vero::documents::bpe::TDedoVAd& bpe, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoGNRe(vero::documents::gnre::TVozuGNRE& gnre, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoGTIN(vero::services::TVozuGTIN& gtin, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoBlocoX(vero::documents::blocox::TRivaVivudE& blocoX, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoeSocial(vero::documents::esocial::TZarpeSocial& eSocial, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoReinf(vero::documents::reinf::TVozuReinf& reinf, TFrmVeroRevaruz& janela);
// The statement settings, at start and after every save: environment and
// log, the bank (ordinals 0 to 3 only), then the chosen bank's client.
void AplicarConfiguracaoExtratoAPI(vero::services::statement::TVozuExtratoAPI& extrato, TFrmVeroRevaruz& janela);
void AplicarConfiguracaoExtratoAPI(vero::services::statement::TVozuExtratoAPI& extrato, const TMonitorConfig& config);

// The mail component's events: one log line per step, and the error of a
// background send as an answer of its own.
void ConectarEventosEmail(vero::services::TVozuMail& mail, TFrmVeroRevaruz& janela);

}  // namespace vero::monitor
