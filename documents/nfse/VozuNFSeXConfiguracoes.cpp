#include "documents/nfse/VozuNFSeXConfiguracoes.h"

#include <string_view>

#include "documents/nfse/RecursosNFSe.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/ValorCifrado.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::nfse {

namespace {

using vero::rtl::TCustomIniFile;

template <typename E>
int Ordinal(E v) {
  return static_cast<int>(v);
}

// An ordinal outside the enumeration keeps the current value.
template <typename E>
E LerOrdinal(const TCustomIniFile& AIni, const std::string& ASecao, const char* AChave, E AAtual, E AUltimo) {
  const int v = AIni.ReadInteger(ASecao, AChave, Ordinal(AAtual));
  return v >= 0 && v <= Ordinal(AUltimo) ? static_cast<E>(v) : AAtual;
}

struct TChaveTexto {
  const char* Chave;
  std::string TEmitenteConfNFSe::*Campo;
  bool Segredo;
};

constexpr TChaveTexto kChavesEmitente[] = {
    {"Emitente.CNPJ", &TEmitenteConfNFSe::CNPJ, false},
    {"Emitente.InscMun", &TEmitenteConfNFSe::InscMun, false},
    {"Emitente.CodigoImobiliario", &TEmitenteConfNFSe::CodigoImobiliario, false},
    {"Emitente.RazSocial", &TEmitenteConfNFSe::RazSocial, false},
    {"Emitente.WSUser", &TEmitenteConfNFSe::WSUser, false},
    {"Emitente.WSSenha", &TEmitenteConfNFSe::WSSenha, true},
    {"Emitente.WSFraseSecr", &TEmitenteConfNFSe::WSFraseSecr, true},
    {"Emitente.WSChaveAcesso", &TEmitenteConfNFSe::WSChaveAcesso, true},
    {"Emitente.WSChaveAutoriz", &TEmitenteConfNFSe::WSChaveAutoriz, true},
};

struct TChaveDados {
  const char* Chave;
  std::string TDadosEmitente::*Campo;
};

constexpr TChaveDados kChavesDados[] = {
    {"Emitente.Dados.NomeFantasia", &TDadosEmitente::NomeFantasia},
    {"Emitente.Dados.InscricaoEstadual", &TDadosEmitente::InscricaoEstadual},
    {"Emitente.Dados.Endereco", &TDadosEmitente::Endereco},
    {"Emitente.Dados.Numero", &TDadosEmitente::Numero},
    {"Emitente.Dados.CEP", &TDadosEmitente::CEP},
    {"Emitente.Dados.Bairro", &TDadosEmitente::Bairro},
    {"Emitente.Dados.Complemento", &TDadosEmitente::Complemento},
    {"Emitente.Dados.Municipio", &TDadosEmitente::Municipio},
    {"Emitente.Dados.UF", &TDadosEmitente::UF},
    {"Emitente.Dados.CodigoMunicipio", &TDadosEmitente::CodigoMunicipio},
    {"Emitente.Dados.Telefone", &TDadosEmitente::Telefone},
    {"Emitente.Dados.Email", &TDadosEmitente::Email},
};

// A secret written in the enciphered form is deciphered; any other text
// (written by hand) is taken as it stands.
std::string LerSegredo(const TCustomIniFile& AIni, const std::string& ASecao, const char* AChave,
                       const std::string& AAtual) {
  if (!AIni.ValueExists(ASecao, AChave)) return AAtual;
  std::string valor = AIni.ReadString(ASecao, AChave, "");
  vero::foundation::LerValorCifrado(AIni, ASecao, AChave, vero::foundation::ChaveCifraConfigurada(), valor);
  return valor;
}

}  // namespace

// ---- TGeralConfNFSe ----

TGeralConfNFSe::TGeralConfNFSe(TConfiguracoes* AConfiguracoes)
    : TGeralConf(AConfiguracoes), fPIniParams(std::make_unique<vero::rtl::TMemIniFile>("")) {
  fPIniParams->SetTabela(&TabelaServicosNFSe());
}

TGeralConfNFSe::~TGeralConfNFSe() = default;

TVozuNFSeX* TGeralConfNFSe::Componente() const { return dynamic_cast<TVozuNFSeX*>(Configuracoes().DFe()); }

void TGeralConfNFSe::Assign(const TGeralConf& Source) {
  TGeralConf::Assign(Source);
  const auto* origem = dynamic_cast<const TGeralConfNFSe*>(&Source);
  if (origem == nullptr) return;
  // A plain copy of the values: the look-up does not run again, the copy
  // describes the source's city and provider.
  fCodigoMunicipio = origem->fCodigoMunicipio;
  fProvedor = origem->fProvedor;
  fVersao = origem->fVersao;
  fxProvedor = origem->fxProvedor;
  fxMunicipio = origem->fxMunicipio;
  fxUF = origem->fxUF;
  fCNPJPrefeitura = origem->fCNPJPrefeitura;
  fConsultaLoteAposEnvio = origem->fConsultaLoteAposEnvio;
  fConsultaAposCancelar = origem->fConsultaAposCancelar;
  fEmitente.Assign(origem->fEmitente);
  fMontarPathSchema = origem->fMontarPathSchema;
  fValidarSchema = origem->fValidarSchema;
  fLayout = origem->fLayout;
  fLayoutNFSe = origem->fLayoutNFSe;
  fAssinaturas = origem->fAssinaturas;
  vero::rtl::TStringList linhas;
  origem->fPIniParams->GetStrings(linhas);
  fPIniParams->SetStrings(linhas);
  fPIniParams->SetTabela(origem->fPIniParams->Tabela());
  fAutenticacao = origem->fAutenticacao;
  fServicosDisponibilizados = origem->fServicosDisponibilizados;
  fFormatoDiscriminacao = origem->fFormatoDiscriminacao;
  fParticularidades = origem->fParticularidades;
  fAPIPropria = origem->fAPIPropria;
  fGerarTodasSecoes = origem->fGerarTodasSecoes;
  fDocumentar = origem->fDocumentar;
}

void TGeralConfNFSe::GravarIni(TCustomIniFile& AIni) const {
  TGeralConf::GravarIni(AIni);
  const std::string& secao = Secao();
  if (secao.empty()) return;
  AIni.WriteInteger(secao, "CodigoMunicipio", fCodigoMunicipio);
  AIni.WriteString(secao, "CNPJPrefeitura", fCNPJPrefeitura);
  AIni.WriteBool(secao, "ConsultaLoteAposEnvio", fConsultaLoteAposEnvio);
  AIni.WriteBool(secao, "ConsultaAposCancelar", fConsultaAposCancelar);
  AIni.WriteBool(secao, "MontarPathSchema", fMontarPathSchema);
  AIni.WriteInteger(secao, "LayoutNFSe", Ordinal(fLayoutNFSe));
  AIni.WriteInteger(secao, "Assinaturas", Ordinal(fAssinaturas));
  AIni.WriteInteger(secao, "FormatoDiscriminacao", Ordinal(fFormatoDiscriminacao));
  AIni.WriteBool(secao, "APIPropria", fAPIPropria);
  AIni.WriteBool(secao, "GerarTodasSecoes", fGerarTodasSecoes);
  AIni.WriteBool(secao, "Documentar", fDocumentar);
  const std::string chave = vero::foundation::ChaveCifraConfigurada();
  for (const TChaveTexto& c : kChavesEmitente) {
    if (c.Segredo)
      vero::foundation::GravarValorCifrado(AIni, secao, c.Chave, fEmitente.*c.Campo, chave);
    else
      AIni.WriteString(secao, c.Chave, fEmitente.*c.Campo);
  }
  for (const TChaveDados& c : kChavesDados) AIni.WriteString(secao, c.Chave, fEmitente.DadosEmitente.*c.Campo);
}

void TGeralConfNFSe::LerIni(const TCustomIniFile& AIni) {
  TGeralConf::LerIni(AIni);
  const std::string& secao = Secao();
  if (secao.empty()) return;
  // First, so that the look-up has run when the other keys are read.
  SetCodigoMunicipio(AIni.ReadInteger(secao, "CodigoMunicipio", fCodigoMunicipio));
  fCNPJPrefeitura = AIni.ReadString(secao, "CNPJPrefeitura", fCNPJPrefeitura);
  fConsultaLoteAposEnvio = AIni.ReadBool(secao, "ConsultaLoteAposEnvio", fConsultaLoteAposEnvio);
  fConsultaAposCancelar = AIni.ReadBool(secao, "ConsultaAposCancelar", fConsultaAposCancelar);
  fMontarPathSchema = AIni.ReadBool(secao, "MontarPathSchema", fMontarPathSchema);
  fLayoutNFSe = LerOrdinal(AIni, secao, "LayoutNFSe", fLayoutNFSe, TLayoutNFSe::lnfsPadraoNacionalv101);
  fAssinaturas = LerOrdinal(AIni, secao, "Assinaturas", fAssinaturas, TAssinaturas::taNaoAssinar);
  fFormatoDiscriminacao =
      LerOrdinal(AIni, secao, "FormatoDiscriminacao", fFormatoDiscriminacao, TFormatoDiscriminacao::fdJson);
  // Replaces what the look-up found.
  fAPIPropria = AIni.ReadBool(secao, "APIPropria", fAPIPropria);
  fGerarTodasSecoes = AIni.ReadBool(secao, "GerarTodasSecoes", fGerarTodasSecoes);
  fDocumentar = AIni.ReadBool(secao, "Documentar", fDocumentar);
  for (const TChaveTexto& c : kChavesEmitente) {
    std::string& campo = fEmitente.*c.Campo;
    campo = c.Segredo ? LerSegredo(AIni, secao, c.Chave, campo) : AIni.ReadString(secao, c.Chave, campo);
  }
  for (const TChaveDados& c : kChavesDados) {
    std::string& campo = fEmitente.DadosEmitente.*c.Campo;
    campo = AIni.ReadString(secao, c.Chave, campo);
  }
}

void TGeralConfNFSe::SetCodigoMunicipio(int32_t AValue) {
  fCodigoMunicipio = AValue;
  if (AValue != 0) BuscarMunicipio();
}

void TGeralConfNFSe::SetVersao(TVersaoNFSe AValue) {
  TVozuNFSeX* componente = Componente();
  IVozuNFSeXProvider* provider = componente != nullptr ? componente->Provider() : nullptr;
  if (provider == nullptr) {
    fVersao = AValue;
    return;
  }
  fVersao = provider->VersaoSuportada(AValue) ? AValue : TVersaoNFSe::ve100;
  provider->DefinirVersao(fVersao);
}

void TGeralConfNFSe::BuscarMunicipio() {
  TVozuNFSeX* componente = Componente();
  if (componente == nullptr) return;

  TWebServicesConf& ws = Configuracoes().WebServices();
  // The user's services file, when there is one, over the built-in table.
  if (!componente->EmDesign()) componente->LerIniServicos(false);
  fPIniParams->SetStrings(ws.Params());
  const vero::rtl::TMemIniFile& ini = *fPIniParams;

  const std::string codigo = std::to_string(fCodigoMunicipio);
  fxMunicipio = ini.ReadString(codigo, "Nome", "");
  fxUF = ini.ReadString(codigo, "UF", "");
  fxProvedor = ini.ReadString(codigo, "Provedor", "");
  fProvedor = VozuNFSeXConversao::StrToProvedor(fxProvedor);

  bool ok = false;
  if (!fxProvedor.empty() && ini.SectionExists(fxProvedor)) {
    const std::string versaoProvedor = ini.ReadString(fxProvedor, "Versao", "1.00");
    const std::string versaoCidade = ini.ReadString(codigo, "Versao", "");
    if (!versaoProvedor.empty() && !versaoCidade.empty()) {
      if (versaoCidade != "***") fVersao = VozuNFSeXConversao::StrToVersaoNFSe(ok, versaoCidade);
    } else {
      fVersao = VozuNFSeXConversao::StrToVersaoNFSe(ok, versaoProvedor);
    }
  } else {
    const std::string versaoCidade = ini.ReadString(codigo, "Versao", "1.00");
    if (versaoCidade != "***") fVersao = VozuNFSeXConversao::StrToVersaoNFSe(ok, versaoCidade);
  }

  std::string params = ini.ReadString(codigo, "Params", "");
  if (params.find('*') == std::string::npos) params += ini.ReadString(fxProvedor, "Params", "");
  fAPIPropria = params.find("APIPropria:") != std::string::npos;
  if (Ordinal(fVersao) >= Ordinal(TVersaoNFSe::ve102)) fAPIPropria = false;

  if (fLayoutNFSe == TLayoutNFSe::lnfsPadraoNacionalv1 || fLayoutNFSe == TLayoutNFSe::lnfsPadraoNacionalv101) {
    fxProvedor = "PadraoNacional";
    fProvedor = TnfseProvedor::proPadraoNacional;
    fVersao = fLayoutNFSe == TLayoutNFSe::lnfsPadraoNacionalv1 ? TVersaoNFSe::ve100 : TVersaoNFSe::ve101;
  }

  if (!fxMunicipio.empty() && fxProvedor.empty() && fLayoutNFSe == TLayoutNFSe::lnfsProvedor)
    throw EVozuNFSeException(CreateTexto, "CodIBGE/Município: [" + codigo + "/" + fxMunicipio +
                                              "] não está associado a nenhum Provedor.");
  if (fProvedor == TnfseProvedor::proNenhum)
    throw EVozuNFSeException(CreateTexto, "Código do Município [" + codigo + "] não Encontrado.");

  componente->CriarProvedor();
  if (IVozuNFSeXProvider* provider = componente->Provider()) fLayout = provider->GetConfigGeral().Layout;
}

// ---- TArquivosConfNFSe ----

TArquivosConfNFSe::TArquivosConfNFSe(TConfiguracoes* AConfiguracoes) : TArquivosConf(AConfiguracoes) {}

void TArquivosConfNFSe::Assign(const TArquivosConf& Source) {
  TArquivosConf::Assign(Source);
  const auto* origem = dynamic_cast<const TArquivosConfNFSe*>(&Source);
  if (origem == nullptr) return;
  fEmissaoPathNFSe = origem->fEmissaoPathNFSe;
  fPathGer = origem->fPathGer;
  fPathRPS = origem->fPathRPS;
  fPathNFSe = origem->fPathNFSe;
  fPathCan = origem->fPathCan;
  fNomeLongoNFSe = origem->fNomeLongoNFSe;
  SetTabServicosExt(origem->fTabServicosExt);
  fIniTabServicos = origem->fIniTabServicos;
}

void TArquivosConfNFSe::GravarIni(TCustomIniFile& AIni) const {
  TArquivosConf::GravarIni(AIni);
  const std::string& secao = Secao();
  if (secao.empty()) return;
  AIni.WriteBool(secao, "EmissaoPathNFSe", fEmissaoPathNFSe);
  AIni.WriteString(secao, "PathGer", fPathGer);
  AIni.WriteString(secao, "PathRps", fPathRPS);
  AIni.WriteString(secao, "PathNFSe", fPathNFSe);
  AIni.WriteString(secao, "PathCan", fPathCan);
  AIni.WriteBool(secao, "NomeLongoNFSe", fNomeLongoNFSe);
  AIni.WriteBool(secao, "TabServicosExt", fTabServicosExt);
}

void TArquivosConfNFSe::LerIni(const TCustomIniFile& AIni) {
  TArquivosConf::LerIni(AIni);
  const std::string& secao = Secao();
  if (secao.empty()) return;
  fEmissaoPathNFSe = AIni.ReadBool(secao, "EmissaoPathNFSe", fEmissaoPathNFSe);
  fPathGer = AIni.ReadString(secao, "PathGer", fPathGer);
  fPathRPS = AIni.ReadString(secao, "PathRps", fPathRPS);
  fPathNFSe = AIni.ReadString(secao, "PathNFSe", fPathNFSe);
  fPathCan = AIni.ReadString(secao, "PathCan", fPathCan);
  fNomeLongoNFSe = AIni.ReadBool(secao, "NomeLongoNFSe", fNomeLongoNFSe);
  SetTabServicosExt(AIni.ReadBool(secao, "TabServicosExt", fTabServicosExt));
}

void TArquivosConfNFSe::SetTabServicosExt(bool AValue) {
  fTabServicosExt = AValue;
  auto* componente = dynamic_cast<TVozuNFSeX*>(Configuracoes().DFe());
  if (componente != nullptr && componente->Provider() != nullptr)
    componente->Provider()->GetConfigGeral().TabServicosExt = AValue;
}

std::string TArquivosConfNFSe::GetIniTabServicos() {
  auto* componente = dynamic_cast<TVozuNFSeX*>(Configuracoes().DFe());
  if (fIniTabServicos.empty() && componente != nullptr && !componente->EmDesign())
    fIniTabServicos = vero::foundation::ApplicationPath() + "TabServicos.ini";
  return fIniTabServicos;
}

std::string TArquivosConfNFSe::PastaNFSe(const std::string& APasta, const char* ALiteral, vero::rtl::TDateTime Data,
                                         const std::string& CNPJ, const std::string& IE) {
  if (!APasta.empty()) return GetPath(APasta, ALiteral, CNPJ, IE, Data);
  const std::string dir =
      vero::rtl::IncludeTrailingPathDelimiter(GetPath(fPathGer, "NFSe", CNPJ, IE, Data)) + ALiteral;
  if (!vero::rtl::DirectoryExists(dir) && !vero::rtl::ForceDirectories(dir))
    throw vero::rtl::EInOutError(vero::rtl::Format("Could not create directory \"%s\"", {dir}));
  return dir;
}

std::string TArquivosConfNFSe::GetPathRPS(vero::rtl::TDateTime Data, const std::string& CNPJ, const std::string& IE) {
  return PastaNFSe(fPathRPS, "Recibos", Data, CNPJ, IE);
}

std::string TArquivosConfNFSe::GetPathNFSe(vero::rtl::TDateTime Data, const std::string& CNPJ, const std::string& IE) {
  return PastaNFSe(fPathNFSe, "Notas", Data, CNPJ, IE);
}

std::string TArquivosConfNFSe::GetPathCan(vero::rtl::TDateTime Data, const std::string& CNPJ, const std::string& IE) {
  return PastaNFSe(fPathCan, "Can", Data, CNPJ, IE);
}

std::string TArquivosConfNFSe::GetPathEvento(vero::rtl::TDateTime Data, const std::string& CNPJ,
                                             const std::string& IE) {
  // Events hang off the notes' folder; there is no folder setting of their own.
  return PastaNFSe(fPathNFSe, "Eventos", Data, CNPJ, IE);
}

// ---- TConfiguracoesNFSe ----

TConfiguracoesNFSe::TConfiguracoesNFSe(vero::rtl::TComponent* AOwner) : TConfiguracoes(AOwner) {
  SetSecaoIni(cSecaoNFSe);
  WebServices().SetNomeRecursoServicos(cNomeRecursoServicosNFSe);
}

std::unique_ptr<TGeralConf> TConfiguracoesNFSe::CreateGeralConf() { return std::make_unique<TGeralConfNFSe>(this); }

std::unique_ptr<TArquivosConf> TConfiguracoesNFSe::CreateArquivosConf() {
  return std::make_unique<TArquivosConfNFSe>(this);
}

std::unique_ptr<TWebServicesConf> TConfiguracoesNFSe::CreateWebServicesConf() {
  return std::make_unique<TWebServicesConfNFSe>(this);
}

// ---- TWebServicesConfNFSe ----

void TWebServicesConfNFSe::LerParams() { Params().SetText(LerParamsIni()); }

}  // namespace vero::documents::nfse
