// The boleto, bank-statement, look-up and e-mail pages.

#include "monitor/app/paginas/Paginas.h"

namespace vero::monitor {

namespace {

using enum TTipoControle;
using enum TTipoMapa;

constexpr TDefControle kControles[] = {
    {"cbNivelLogBoleto", ComboBox, "BOLETO"},
    {"deBOLDirLogo", Edit, "BOLETO"},
    // Beside the boleto, e-mail, look-up and bank-statement fields: the
    // pickers and password buttons that fill or show them.
    {"edtBOLLogoEmpresa", Edit, "BOLETO", {}, "Logo da Empresa"},
    {"sbLogoMarca1", Button, "BOLETO", {}, "..."},
    {"edtBolArquivoCRT", Edit, "BOLETO", {}, "Arquivo CRT"},
    {"sbArquivoCRT", Button, "BOLETO", {}, "..."},
    {"edtBolArquivoKey", Edit, "BOLETO", {}, "Arquivo KEY"},
    {"sbArquivoKEY", Button, "BOLETO", {}, "..."},
    {"edtPathLogBoleto", Edit, "BOLETO", {}, "Pasta do Log"},
    {"edtArquivoLogBoleto", Edit, "BOLETO", {}, "Arquivo de Log"},
    {"sbArquivoLogBoleto", Button, "BOLETO", {}, "..."},
    {"edEmailSenha", Edit, "Email", {}, "Senha"},
    {"sbVerSenhaEmail", Button, "Email", {}, "Ver"},
    {"edtConsCNPJUsuario", Edit, "Consultas", {}, "Usuário"},
    {"sbConsCNPJVerUsuario", Button, "Consultas", {}, "Ver"},
    {"edtConsCNPJSenha", Edit, "Consultas", {}, "Senha"},
    {"sbConsCNPJVerSenha", Button, "Consultas", {}, "Ver"},
    {"edtExtratoAPILogArquivo", Edit, "ExtratoAPI", {}, "Arquivo de Log"},
    {"sbExtratoAPILogArquivo", Button, "ExtratoAPI", {}, "..."},
    {"edtExtratoAPIBBCertificado", Edit, "ExtratoAPI", {}, "Certificado"},
    {"sbExtratoAPIBBCertificado", Button, "ExtratoAPI", {}, "..."},
    {"edtExtratoAPIBBChavePrivada", Edit, "ExtratoAPI", {}, "Chave Privada"},
    {"sbExtratoAPIBBChavePrivada", Button, "ExtratoAPI", {}, "..."},
    {"edtExtratoAPIInterCertificado", Edit, "ExtratoAPI", {}, "Certificado"},
    {"sbExtratoAPIInterCertificado", Button, "ExtratoAPI", {}, "..."},
    {"edtExtratoAPIInterChavePrivada", Edit, "ExtratoAPI", {}, "Chave Privada"},
    {"sbExtratoAPIInterChavePrivada", Button, "ExtratoAPI", {}, "..."},
    {"edtExtratoAPISicoobCertificado", Edit, "ExtratoAPI", {}, "Certificado"},
    {"sbExtratoAPISicoobCertificado", Button, "ExtratoAPI", {}, "..."},
    {"edtExtratoAPISicoobChavePrivada", Edit, "ExtratoAPI", {}, "Chave Privada"},
    {"sbExtratoAPISicoobChavePrivada", Button, "ExtratoAPI", {}, "..."},
};

}  // namespace

TPaginaTabela PaginasServicos() { return {kControles, {}}; }

}  // namespace vero::monitor
