/*
 * Base component of the document families: it owns the settings, the SSL facade, the
 * service-address INI and the list of schema files, and is built on first use by Inicializar
 * rather than by the constructor. A service request loads the INI once, finds the section of
 * model, State and environment, follows its redirections to a URL, and lets a matching schema file
 * decide the version reported. The same object saves XML files, sends mail through an associated
 * component it does not own, and passes errors to the log handler before raising them. A free
 * function at the end gives the present time in the configured zone.
 */
#include "documents/core/dfe/VozuDFe.h"

#include <vector>

#include "documents/core/dfe/MailDFe.h"
#include "documents/core/dfe/VozuIntegrador.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {

namespace {

// A literal message followed by parts taken as they are.
EVozuDFeException Erro(std::string_view ALiteral, const std::string& AResto = std::string()) {
  // Only the literal passes through the one-argument constructor; the joined text uses
  // CreateTexto, so section names and paths in AResto are not treated like the literal.
  return EVozuDFeException(CreateTexto, EVozuDFeException(ALiteral).Message() + AResto);
}

// The number part of a versioned key ("4.00"), point as separator.
double NumeroDaVersao(const std::string& ATexto) {
  // Changes a copy, so the program's own decimal separator stays as it is. Text that is no number
  // gives 0, which the key search takes as no version.
  vero::rtl::TFormatSettings fs = vero::rtl::DefaultFormatSettings();
  fs.DecimalSeparator = '.';
  return vero::rtl::StrToFloatDef(ATexto, 0, fs);
}

}  // namespace

TVozuDFe::TVozuDFe(vero::rtl::TComponent* AOwner) : TVozuComponent(AOwner) {}

TVozuDFe::~TVozuDFe() {
  // Withdraws the free notifications first, so neither associated component keeps a pointer to
  // this object once it is gone. The two are only detached; the members reset below are owned.
  SetMAIL(nullptr);
  SetIntegrador(nullptr);
  fSSL.reset();
  fListaDeArquivosDeSchema.reset();
  fConfiguracoes.reset();
  fIniServicos.reset();
}

void TVozuDFe::Inicializar() {
  // The second flag stops recursion: code reached while the settings tree is being built may call
  // SSL(), which then returns the facade already made. Configuracoes() has nothing to return until
  // CreateConfiguracoes has finished.
  if (fInicializado || fInicializando) return;
  fInicializando = true;
  try {
    // The facade first, so that a setter reached while the tree is built
    // finds it; it then takes the tree's values.
    fSSL = std::make_unique<TDFeSSL>();
    fConfiguracoes = CreateConfiguracoes();
    fConfiguracoes->SetName("Configuracoes");
    const TCertificadosConf& cert = fConfiguracoes->Certificados();
    const TWebServicesConf& ws = fConfiguracoes->WebServices();
    const TGeralConf& geral = fConfiguracoes->Geral();
    fSSL->SetURLPFX(cert.URLPFX());
    fSSL->SetArquivoPFX(cert.ArquivoPFX());
    fSSL->SetDadosPFX(cert.DadosPFX());
    fSSL->SetNameSpaceURI(ObterNameSpaceURI());
    fSSL->SetNumeroSerie(cert.NumeroSerie());
    fSSL->SetSenha(cert.Senha());
    ws.AplicarProxy(*fSSL);
    fSSL->SetTimeOut(ws.TimeOut());
    fSSL->SetTimeOutPorThread(ws.TimeOutPorThread());
    fSSL->SetSSLCryptLib(geral.SSLCryptLib());
    fSSL->SetSSLHttpLib(geral.SSLHttpLib());
    fSSL->SetSSLXmlSignLib(geral.SSLXmlSignLib());
    fListaDeArquivosDeSchema = std::make_unique<vero::rtl::TStringList>();
    // In memory only: the service INI is filled from Params, never written back.
    fIniServicos = std::make_unique<vero::rtl::TMemIniFile>();
    fIniServicosCarregado = false;
  } catch (...) {
    // Undoes the attempt so that the next access starts again from the beginning instead of
    // finding a half-built object.
    fInicializando = false;
    fConfiguracoes.reset();
    fSSL.reset();
    throw;
  }
  fInicializando = false;
  fInicializado = true;
}

TDFeSSL& TVozuDFe::SSL() {
  Inicializar();
  return *fSSL;
}

TConfiguracoes& TVozuDFe::Configuracoes() {
  Inicializar();
  return *fConfiguracoes;
}

std::unique_ptr<TConfiguracoes> TVozuDFe::CreateConfiguracoes() { return std::make_unique<TConfiguracoes>(this); }

void TVozuDFe::SetMAIL(TMailDFe* AValue) {
  // Besides saving work, this keeps the notification from being withdrawn and registered again for
  // the same object.
  if (AValue == fMAIL) return;
  if (fMAIL) fMAIL->RemoveFreeNotification(this);
  fMAIL = AValue;
  // The registration makes Notification run when the mail component is destroyed first, which
  // clears the pointer before it can dangle. SetIntegrador follows the same steps.
  if (fMAIL) fMAIL->FreeNotification(this);
}

void TVozuDFe::SetIntegrador(TVozuIntegrador* AValue) {
  if (AValue == fIntegrador) return;
  if (fIntegrador) fIntegrador->RemoveFreeNotification(this);
  fIntegrador = AValue;
  if (fIntegrador) fIntegrador->FreeNotification(this);
}

void TVozuDFe::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuComponent::Notification(AComponent, Operation);
  if (Operation != vero::rtl::TOperation::opRemove) return;
  // The removed object is past its derived class here: compare pointers.
  if (fMAIL && AComponent == static_cast<vero::rtl::TComponent*>(fMAIL))
    fMAIL = nullptr;
  else if (fIntegrador && AComponent == static_cast<vero::rtl::TComponent*>(fIntegrador))
    fIntegrador = nullptr;
}

// ---- service addresses ----

void TVozuDFe::LerIniServicos(bool SomenteSeNaoCarregado) {
  Inicializar();
  // With false the INI is filled again from Params even if already loaded.
  if (SomenteSeNaoCarregado && fIniServicosCarregado) return;
  TWebServicesConf& ws = fConfiguracoes->WebServices();
  // Addresses already in Params are kept; they are read from their source only while the list is
  // empty. To pick up a changed file, Params must therefore be emptied and this method called with
  // false.
  if (ws.Params().Count() == 0) ws.LerParams();
  fIniServicos->SetStrings(ws.Params());
  fIniServicosCarregado = true;
  // Grows with each refill, so an answer kept together with an older number can be told to predate
  // the present INI.
  ++fGeracaoIniServicos;
}

std::string TVozuDFe::LerParamIniServicos(const std::string& ASession, const std::string& AKey, double& AVersao) {
  LerIniServicos(true);
  return LerParamIniSecao(ASession, AKey, AVersao);
}

// The INI must be loaded already. Three attempts follow: the key with the exact version, the
// newest version not above it, then the key without version. With X_3.10 and X_4.00 in the
// section, asking for X at 3.50 gives the X_3.10 value and sets AVersao to 3.10.
std::string TVozuDFe::LerParamIniSecao(const std::string& ASession, const std::string& AKey, double& AVersao) {
  // A missing section leaves AVersao unchanged, unlike a section without a fitting key, which sets
  // it to 0.
  if (!fIniServicos->SectionExists(ASession)) return std::string();
  const std::string chaveBase = vero::rtl::UpperCase(AKey + "_");
  const std::string exata =
      fIniServicos->ReadString(ASession, chaveBase + vero::foundation::FloatToString(AVersao, '.', "0.00"), "");
  if (!exata.empty()) return exata;

  vero::rtl::TStringList chaves;
  fIniServicos->ReadSection(ASession, chaves);
  double encontrada = 0;
  std::string escolhida;
  for (int i = 0; i < chaves.Count(); ++i) {
    const std::string chave = vero::rtl::UpperCase(chaves[i]);
    // Keeps only keys that start with the name and its underscore, so a service whose name merely
    // begins alike is passed over.
    if (chave.rfind(chaveBase, 0) != 0) continue;
    const double versao = NumeroDaVersao(chave.substr(chaveBase.size()));
    // A key whose remainder is no number has version 0 and drops out here. Comparing with the best
    // so far makes the order of the keys irrelevant.
    if (versao > 0 && versao <= AVersao && versao > encontrada) {
      encontrada = versao;
      escolhida = chaves[i];
    }
  }
  // Becomes 0 when no versioned key fits, also when the plain key read below has a value; callers
  // must take 0 as "no version known", not as failure.
  AVersao = encontrada;
  if (encontrada > 0) return fIniServicos->ReadString(ASession, escolhida, "");
  return fIniServicos->ReadString(ASession, AKey, "");
}

// AVersao enters as the version wanted and is replaced only at the very end, so an exception
// leaves it as it was. The three texts may already have been overwritten by then.
void TVozuDFe::LerSecaoServicos(const std::string& AModeloDFe, const std::string& AUF, bool AHomologacao,
                                const std::string& ANomeServico, double& AVersao, std::string& URL, std::string& WSDL,
                                std::string& SoapAction) {
  if (AModeloDFe.empty()) throw EVozuDFeException("ModeloDFe não pode ser vazio");
  if (AUF.empty()) throw EVozuDFeException("UF não pode ser vazia");
  LerIniServicos(true);

  // Model NFe, State SP gives "NFe_SP_H" when AHomologacao is set and "NFe_SP_P" otherwise.
  std::string secao = AModeloDFe + "_" + AUF + "_" + (AHomologacao ? "H" : "P");
  const double versaoSolicitada = AVersao;
  double versao = AVersao;
  const std::string recurso = fConfiguracoes->WebServices().NomeRecursoServicos();

  // The WSDL and SOAP-action reads start from the version the URL read
  // found, on a copy: a WSDL section without that version must not change
  // the version reported for the URL.
  auto lerSecao = [&] {
    URL = LerParamIniSecao(secao, ANomeServico, versao);
    double versaoWSDL = versao;
    // The section's WSDL entry is the name of another section, in which the same service key is
    // looked up; SoapAction works the same way.
    WSDL = LerParamIniSecao(fIniServicos->ReadString(secao, "WSDL", ""), ANomeServico, versaoWSDL);
    double versaoAcao = versao;
    SoapAction = LerParamIniSecao(fIniServicos->ReadString(secao, "SoapAction", ""), ANomeServico, versaoAcao);
  };

  lerSecao();
  // Each visited name is stored in upper case between semicolons, so a search matches whole names
  // regardless of case. If A uses B and B uses A, the second visit to A raises the error instead
  // of looping for ever.
  std::string visitadas = ";";
  while (URL.empty()) {
    const std::string marca = vero::rtl::UpperCase(secao) + ";";
    if (visitadas.find(";" + marca) != std::string::npos)
      throw Erro("Redirecionamento circular detectado: Sessão \"", secao + "\" no arquivo \"" + recurso + "\"");
    visitadas += marca;
    if (!fIniServicos->SectionExists(secao))
      throw Erro("Sessão \"", secao + "\", não encontrada no arquivo \"" + recurso + "\"");
    const std::string usar = fIniServicos->ReadString(secao, "Usar", "");
    if (usar.empty())
      throw Erro("URL para o serviço \"",
                 ANomeServico + "\" não encontrada na sessão \"" + secao + "\" no arquivo \"" + recurso + "\"");
    // The Usar value is a complete section name; no model, State or environment is added to it.
    secao = usar;
    // The failed read may have lowered the version or set it to 0, so the new section is searched
    // with the version first asked for.
    versao = versaoSolicitada;
    lerSecao();
  }

  const std::string schema = ObterNomeSchema(ANomeServico);
  if (!schema.empty()) {
    double versaoSchema = versaoSolicitada;
    std::string arquivo;
    // Only the version is wanted here and the file name is dropped. Asked for 4.00, a URL found
    // under 3.10 is still reported as 4.00 if the 4.00 schema exists. A folder without schemas
    // raises an error here even though the URL was found.
    ObterArquivoSchema(schema, versaoSchema, arquivo);
    if (versaoSchema > 0) versao = versaoSchema;
  }
  // A URL from a key without version leaves 0 here, and the caller then gets back the version it
  // asked for.
  AVersao = versao > 0 ? versao : versaoSolicitada;
}

void TVozuDFe::ObterParamsServico(const std::string& AModeloDFe, const std::string& AUF, bool AHomologacao,
                                  const std::string& ANomeServico, double& AVersao, std::string& URL) {
  std::string wsdl, soapAction;
  LerSecaoServicos(AModeloDFe, AUF, AHomologacao, ANomeServico, AVersao, URL, wsdl, soapAction);
}

double TVozuDFe::ObterVersaoServico(const std::string& AModeloDFe, const std::string& AUF, bool AHomologacao,
                                    const std::string& ANomeServico, double AVersao) {
  std::string url;
  ObterParamsServico(AModeloDFe, AUF, AHomologacao, ANomeServico, AVersao, url);
  // AVersao is this method's own copy, changed by the call above; the caller's variable is
  // untouched.
  return AVersao;
}

std::string TVozuDFe::ObterURLServico(const std::string& AModeloDFe, const std::string& AUF, bool AHomologacao,
                                      const std::string& ANomeServico, double AVersao) {
  std::string url;
  ObterParamsServico(AModeloDFe, AUF, AHomologacao, ANomeServico, AVersao, url);
  return url;
}

// ---- schemas ----

std::string TVozuDFe::ObterNomeSchema(const std::string&) { return std::string(); }

std::string TVozuDFe::ObterVersaoSchema(const std::string& AArqSchema) {
  // With "_v" as the marker, "nfe_v4.00.xsd" gives "4.00". A name without the marker gives an
  // empty text.
  const size_t p = AArqSchema.find(fMarcaVersaoSchema);
  if (p == std::string::npos) return std::string();
  const size_t inicio = p + fMarcaVersaoSchema.size();
  const size_t fim = AArqSchema.find(".xsd", inicio);
  return AArqSchema.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
}

std::string TVozuDFe::VersaoParaTexto(double AVersao) {
  // Versions are written with two decimals, 4 as "4.00", because the result becomes part of INI
  // keys and schema file names.
  if (AVersao <= 0) return std::string();
  return vero::foundation::FloatToString(AVersao, '.', "0.00");
}

double TVozuDFe::TextoParaVersao(const std::string& AVersaoStr) {
  return vero::foundation::TextoParaFloatDef(AVersaoStr, 0);
}

void TVozuDFe::ObterArquivoSchema(const std::string& ANomeSchema, double& AVersao, std::string& AArqSchema) {
  // An empty name changes neither output, whereas a search without result clears the path and sets
  // the version to 0.
  if (ANomeSchema.empty()) return;
  Inicializar();
  AArqSchema.clear();
  double encontrada = 0;

  const std::string pasta = fConfiguracoes->Arquivos().PathSchemas();
  // The list belongs to one folder, so a changed setting empties it and forces a new listing
  // below.
  if (pasta != fPathDeArquivosDeSchema) {
    fListaDeArquivosDeSchema->Clear();
    fPathDeArquivosDeSchema = pasta;
  }
  const auto listar = [&] {
    fListaDeArquivosDeSchema->Clear();
    std::vector<std::string> nomes;
    vero::foundation::ListarArquivos(pasta + "*" + ".xsd", nomes, false, 0);
    // The list has been cleared by now, so after this error the next call reads the folder again.
    if (nomes.empty()) throw Erro("Nenhum arquivo de Schema encontrado na pasta: ", "\r\n" + pasta);
    for (const auto& nome : nomes) fListaDeArquivosDeSchema->Add(nome);
    fListaDeArquivosDeSchema->Sort();
  };
  // Records a listing made in this very call, so a miss does not read the same folder twice.
  bool listada = false;
  if (fListaDeArquivosDeSchema->Count() == 0) {
    listar();
    listada = true;
  }

  const std::string desejado =
      AVersao == 0 ? ANomeSchema + ".xsd" : ANomeSchema + fMarcaVersaoSchema + VersaoParaTexto(AVersao) + ".xsd";
  // Schema names are matched ignoring case: the enumeration gives "Nfe"
  // where the published file is "nfe_v4.00.xsd".
  std::string escolhido;
  // Reads AVersao without changing it, which allows a second run after a new listing. An exact
  // name wins; otherwise the highest version not above the one asked is taken: with 3.10 and 4.00
  // present, 4.50 gives 4.00.
  const auto escolher = [&] {
    for (int i = 0; i < fListaDeArquivosDeSchema->Count(); ++i) {
      if (vero::rtl::SameText((*fListaDeArquivosDeSchema)[i], desejado)) {
        escolhido = (*fListaDeArquivosDeSchema)[i];
        encontrada = AVersao;
        return;
      }
    }
    // Without a version only the plain name counts; a versioned file is never substituted for it.
    if (AVersao <= 0) return;
    const std::string prefixo = ANomeSchema + fMarcaVersaoSchema;
    for (int i = 0; i < fListaDeArquivosDeSchema->Count(); ++i) {
      const std::string& nome = (*fListaDeArquivosDeSchema)[i];
      if (!vero::rtl::SameText(nome.substr(0, prefixo.size()), prefixo)) continue;
      const double versao = TextoParaVersao(ObterVersaoSchema(nome));
      if (versao > 0 && versao <= AVersao && versao > encontrada) {
        encontrada = versao;
        escolhido = nome;
      }
    }
  };
  escolher();
  // A list that misses the schema may be older than the folder: schemas
  // placed there after a failed look-up are found without a restart.
  if (escolhido.empty() && !listada) {
    listar();
    escolher();
  }
  // Stays 0 for a plain file found without version, so callers must look at AArqSchema to know
  // whether a file was found.
  AVersao = encontrada;
  if (!escolhido.empty()) AArqSchema = pasta + escolhido;
}

std::string TVozuDFe::ObterNomeModeloDFe() { return std::string(); }

std::string TVozuDFe::ObterNameSpaceURI() { return std::string(); }

// ---- files, mail, log ----

bool TVozuDFe::GravarArquivo(const std::string& NomeArquivo, const std::string& ConteudoXML, const std::string& APath,
                             bool ConteudoEhUTF8) {
  const std::string arquivo = vero::rtl::ExtractFileName(NomeArquivo);
  if (arquivo.empty()) throw EVozuDFeException("Nome de arquivo não informado");
  std::string pasta = vero::rtl::ExtractFilePath(NomeArquivo);
  // A folder inside NomeArquivo comes first, then APath, then the configured saving folder.
  if (pasta.empty()) pasta = APath;
  if (pasta.empty()) pasta = Configuracoes().Arquivos().PathSalvar();
  pasta = vero::rtl::IncludeTrailingPathDelimiter(pasta);

  std::string conteudo = vero::rtl::StringReplace(ConteudoXML, "<-><->", "", vero::rtl::rfReplaceAll);
  // Text flagged as UTF-8 but lacking the declaration only gains one. All other text goes through
  // the conversion, including flagged text that already declares UTF-8.
  if (ConteudoEhUTF8 && !vero::foundation::XMLDeclaraUTF8(conteudo))
    conteudo = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + conteudo;
  else
    conteudo = vero::foundation::ConverteXMLtoUTF8(conteudo);

  if (!vero::rtl::DirectoryExists(pasta) && !vero::rtl::ForceDirectories(pasta))
    throw vero::rtl::EInOutError(vero::rtl::Format("Could not create directory \"%s\"", {pasta}));
  vero::foundation::GravarTextoArquivo(pasta + arquivo, conteudo, false, false);
  // Failures leave by exception, so true is the only value returned.
  return true;
}

void TVozuDFe::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                           const vero::rtl::TStringList* sMensagem, const vero::rtl::TStringList* sCC,
                           const vero::rtl::TStringList* Anexos, std::istream* StreamNFe, const std::string& NomeArq,
                           const vero::rtl::TStringList* sReplyTo, const vero::rtl::TStringList* sBCC) {
  if (!fMAIL) throw EVozuDFeException("Componente VozuMail não associado");
  // The mail component is shared and keeps its contents between messages, so it is emptied before
  // the new recipient and subject are set.
  fMAIL->Clear();
  fMAIL->AddTo(sPara, "");
  fMAIL->SetSubject(sAssunto);
  if (sMensagem) {
    fMAIL->SetMessageText(sMensagem->Text());
    // The plain-text part is derived from the same message, so a reader without HTML gets the same
    // words.
    fMAIL->SetPlainText(vero::foundation::StripHTML(sMensagem->Text()));
  }
  fMAIL->ClearAttachmentList();
  if (StreamNFe) fMAIL->AddAttachment(*StreamNFe, NomeArq, 0);
  if (Anexos)
    for (int i = 0; i < Anexos->Count(); ++i) fMAIL->AddAttachmentFile((*Anexos)[i], "", 0);
  if (sCC)
    for (int i = 0; i < sCC->Count(); ++i) fMAIL->AddCC((*sCC)[i], "");
  if (sBCC)
    for (int i = 0; i < sBCC->Count(); ++i) fMAIL->AddBCC((*sBCC)[i]);
  if (sReplyTo)
    for (int i = 0; i < sReplyTo->Count(); ++i) fMAIL->AddReplyTo((*sReplyTo)[i], "");
  fMAIL->Send();
}

void TVozuDFe::FazerLog(const std::string& Msg, bool& Tratado) {
  // Reset first, so an empty message or an absent handler counts as not handled.
  Tratado = false;
  if (!Msg.empty() && OnGerarLog) OnGerarLog(Msg, Tratado);
}

void TVozuDFe::GerarErro(const std::string& Msg, const std::exception* E) {
  std::string mensagem = Msg;
  if (E) {
    // Run-time exceptions carry their text in Message(); for other types what() is used.
    const auto* rtlE = dynamic_cast<const vero::rtl::Exception*>(E);
    const std::string textoE = rtlE ? rtlE->Message() : std::string(E->what());
    mensagem = mensagem.empty() ? textoE : mensagem + "\r\n" + textoE;
  }
  bool tratado = false;
  FazerLog("ERRO: " + mensagem, tratado);
  // A handler that sets the flag suppresses the exception and this method returns normally, so
  // code after a call to GerarErro must be ready to run.
  if (!tratado) throw EVozuDFeException(CreateTexto, mensagem);
}

vero::rtl::TDateTime ObterDataHoraFuso(TVozuDFe& ADFe) {
  const vero::rtl::TDateTime agora = vero::rtl::Now();
  const TWebServicesConf& ws = ADFe.Configuracoes().WebServices();
  if (ws.TimeZoneConf().ModoDeteccao() == vero::foundation::TTimeZoneModoDeteccao::tzSistema) return agora;
  // The settings must be in the shared time-zone object before GetUTC is asked for the State's
  // zone on the next line.
  vero::foundation::ConfigTimeZone().Assign(ws.TimeZoneConf());
  const std::string zona = vero::foundation::GetUTC(ws.UF(), agora);
  // Now, moved from the computer's zone to the configured one.
  const vero::rtl::TDateTime utc = vero::foundation::DataHoraLocalParaUTC(vero::foundation::GetUTCSistema(), agora);
  // At 10:00 on a computer at -05:00 the UTC time is 15:00, and a configured zone of -03:00 gives
  // 12:00.
  return vero::foundation::DataHoraUTCParaLocal(zona, utc);
}

}  // namespace vero::documents
