#include "monitor/app/MarcasPaginas.h"

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::monitor {

namespace {

// A name without a folder is looked for in the program's folder.
bool ArquivoExiste(const std::string& nome) {
  if (vero::rtl::ExtractFilePath(nome).empty())
    return vero::rtl::FileExists(vero::foundation::ApplicationPath() + nome);
  return vero::rtl::FileExists(nome);
}

bool PastaExiste(const std::string& nome) { return !nome.empty() && vero::rtl::DirectoryExists(nome); }

}  // namespace

bool TMarcasPaginas::Marcar(std::string_view imagem, bool visivel) const {
  C<TImage>(imagem).SetVisible(visivel);
  return visivel;
}

void TMarcasPaginas::MarcarPagina(std::string_view pagina, bool antes, std::string_view imagem, int normal) const {
  const bool agora = C<TImage>(imagem).Visible();
  if (fMenu == nullptr || (agora == antes && !agora)) return;
  fMenu->DefinirImagem(fMenu->Tag(pagina), agora ? kImagemAviso : normal);
}

bool TMarcasPaginas::ValidarComunicacao() {
  return Marcar("imgErrComunicacao", !C<TRadioButton>("rbTCP").Checked() && !C<TRadioButton>("rbTXT").Checked());
}

void TMarcasPaginas::ValidarCertificado() {
  const bool antes = C<TImage>("imgErrCertificado").Visible();
  const bool serie = !C<TEdit>("edtNumeroSerie").Text().empty();
  const bool biblioteca = C<TComboBox>("cbSSLLib").ItemIndex() > 0;
  bool completo;
  if (serie) {
    completo = biblioteca;
  } else {
    const std::string& url = C<TEdit>("edtURLPFX").Text();
    const std::string& pfx = C<TEdit>("edtArquivoPFX").Text();
    completo = biblioteca && !C<TEdit>("edtSenha").Text().empty() &&
               (url.empty() ? ArquivoExiste(pfx) : !pfx.empty());
  }
  const bool marcado = Marcar("imgErrCertificado", !completo);
  C<TButton>("btCertInfo").SetEnabled(!marcado);
  MarcarPagina("tsCertificadoDFe", antes, "imgErrCertificado", kImagemPagina);
  ValidarWebService();
}

void TMarcasPaginas::ValidarWebService() {
  const bool antes = C<TImage>("imgErrWebServer").Visible();
  Marcar("imgErrWebService", C<TComboBox>("cbUF").ItemIndex() < 0);
  const std::string& schemas = C<TEdit>("edtPathSchemasDFe").Text();
  const bool comSchemas =
      !schemas.empty() &&
      vero::rtl::FileExists(vero::rtl::IncludeTrailingPathDelimiter(
                                vero::rtl::IncludeTrailingPathDelimiter(schemas) + "NFe") +
                            "nfe_v4.00.xsd");
  Marcar("imgErrPathSchemas", !comSchemas);
  auto& status = C<TButton>("btStatusServico");
  status.SetEnabled(!C<TImage>("imgErrCertificado").Visible() && !C<TImage>("imgErrPathSchemas").Visible() &&
                    !C<TImage>("imgErrWebService").Visible());
  Marcar("imgErrWebServer", !status.Enabled());
  MarcarPagina("tsWebServiceDFe", antes, "imgErrWebServer", kImagemPagina);
}

void TMarcasPaginas::ValidarSAT() {
  const bool antes = C<TImage>("imgErrSATAtivar").Visible();
  auto& modelo = C<TComboBox>("cbxModeloSAT");
  const bool biblioteca = modelo.ItemIndex() > 0 && vero::rtl::FileExists(C<TEdit>("edNomeDLL").Text());
  for (std::string_view marca : {"imgErrSATInicializar", "imgErrSAT", "imgErrSATLib"}) Marcar(marca, !biblioteca);
  C<TButton>("bInicializar").SetEnabled(biblioteca);
  C<TButton>("btConsultarStatusOPSAT").SetEnabled(biblioteca);

  const bool codigo = Marcar("imgErrSATCodAtivacao", C<TEdit>("edtCodigoAtivacao").Text().size() <= 5);
  const bool emitente = Marcar("imgErrSATEmitente", C<TEdit>("edtEmitCNPJ").Text().size() <= 5);
  const bool cnpjSH = Marcar("imgErrSATCNPJSH", C<TEdit>("edtSwHCNPJ").Text().size() <= 5);
  const bool assinatura = Marcar("imgErrSATAssign", C<TEdit>("edtSwHAssinatura").Text().size() <= 20);
  Marcar("imgErrSATPathVendas", !PastaExiste(C<TEdit>("edSATPathArqs").Text()));
  Marcar("imgErrSATPathCancelamento", !PastaExiste(C<TEdit>("edSATPathArqsCanc").Text()));
  Marcar("imgErrSATPathEnvio", !PastaExiste(C<TEdit>("edSATPathArqsEnvio").Text()));
  Marcar("imgErrSATLibModelo", modelo.ItemIndex() <= 0);

  const bool ativar = biblioteca && !codigo && !emitente && !cnpjSH && !assinatura;
  const bool marcado = Marcar("imgErrSATAtivar", !ativar);
  C<TButton>("btAtivarsat").SetEnabled(ativar);

  if ((marcado != antes || marcado) && fMenu != nullptr) {
    auto imagem = [](bool visivel) { return visivel ? kImagemAviso : kImagemPagina; };
    fMenu->DefinirImagem(fMenu->Tag("tsDadosSAT"), imagem(marcado));
    fMenu->DefinirImagem(fMenu->Tag("tsDadosEmit"), imagem(emitente));
    fMenu->DefinirImagem(fMenu->Tag("tsDadosSwHouse"), imagem(assinatura));
  }
}

void TMarcasPaginas::ValidarEmail() {
  struct TCampo {
    std::string_view Edit, Marca;
  };
  static constexpr TCampo kCampos[] = {
      {"edEmailNome", "imgErrEmail_Name"},     {"edEmailEndereco", "imgErrEmail_Mail"},
      {"edEmailUsuario", "imgErrEmail_User"},  {"edEmailHost", "imgErrEmail_Smtp"},
      {"edEmailSenha", "imgErrEmail_Senha"},   {"edEmailPorta", "imgErrEmail_Porta"},
  };
  const bool antes = C<TImage>("imgErrEmail").Visible();
  bool completo = true;
  for (const TCampo& campo : kCampos) {
    // The port is a spin edit on the window: it always shows a number.
    bool vazio = false;
    if (const auto* edit = dynamic_cast<const TEdit*>(fControles.Encontrar(campo.Edit))) {
      vazio = edit->Text().empty();
    } else {
      C<TSpinEdit>(campo.Edit);
    }
    if (Marcar(campo.Marca, vazio)) completo = false;
  }
  Marcar("imgErrEmail", !completo);
  C<TButton>("bEmailTestarConf").SetEnabled(completo);
  if (fMenu != nullptr) MarcarPagina("tsEmail", antes, "imgErrEmail", fMenu->ImagemPropria("tsEmail"));
}

void TMarcasPaginas::ValidarNFSe(const std::string& provedor) {
  const bool vazio = provedor.empty();
  Marcar("imgErrNFSe_Municipio", vazio);
  Marcar("imgErrNFSe", vazio);
}

}  // namespace vero::monitor
