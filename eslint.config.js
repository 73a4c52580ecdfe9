// @ts-check
const eslint = require('@eslint/js');
const tseslint = require('typescript-eslint');
const angular = require('angular-eslint');

module.exports = tseslint.config(
  {
    files: ['front-boutique/**/*.ts'],
    extends: [eslint.configs.recommended, ...tseslint.configs.recommended, ...angular.configs.tsRecommended],
    processor: angular.processInlineTemplates,
    rules: {
      '@angular-eslint/directive-selector': ['error', { type: 'attribute', prefix: 'app', style: 'camelCase' }],
      '@angular-eslint/component-selector': ['error', { type: 'element', prefix: 'app', style: 'kebab-case' }],
      // Replies of the backend are loosely typed JSON.
      '@typescript-eslint/no-explicit-any': 'off',
    },
  },
  {
    // The shell's parts are the landmark elements they draw (header, nav, aside...), so those stay in the page.
    files: ['front-boutique/core/shell/**/*.ts'],
    rules: {
      '@angular-eslint/component-selector': ['error', { type: ['element', 'attribute'], prefix: 'app', style: 'kebab-case' }],
    },
  },
  {
    files: ['front-boutique/**/*.html'],
    extends: [...angular.configs.templateRecommended],
  },
);
